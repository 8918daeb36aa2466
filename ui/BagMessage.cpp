/*
 * Fills the bag's message strip for one selected thing. Init hides the parts until there is a
 * selection; Set then translates the cell id through ShownID, shows the parts and fills them from
 * MyTool's lookups. The price is also kept in a field, so it can be read without parsing the
 * label.
 */
#include "ui/BagMessage.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "state/FertilizerMonsterModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "tables/ItemsData.h"

namespace {

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}
void Show(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void BagMessage::Init() {
    Show(pic, false);
    Show(nameText, false);
    Show(valueText, false);
    Show(messageText, false);
}

// A record key that is no longer found gives 0, and Set then carries out its lookups with that id.
int BagMessage::ShownID(int id, BagType bagType) {
    if (bagType != BagType::fertilizerMonster && bagType != BagType::removeFertilizerMonster) return id;
    const auto& monsters = KoroGame::FertilizerMonsterModule::Instance().dic;
    const auto* record = monsters.Find(id);
    return record ? record->monsterID : 0;
}

// itemID keeps the id as passed in, while the lookups use the translated one; on the monster pages
// the two differ.
void BagMessage::Set(int id, BagType bagType) {
    itemID = id;
    const int shown = ShownID(id, bagType);
    Show(pic, true);
    Show(nameText, true);
    Show(valueText, true);
    Show(messageText, true);
    KoroGame::LanguageModule& language = KoroGame::LanguageModule::Instance();
    if (pic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(shown);
        pic->SetSprite(picture ? picture->path : std::string());
    }
    if (nameText) nameText->SetText(MyTool::GetItemName(shown));
    std::string message = MyTool::GetItemMessage(shown);
    if (bagType == BagType::seedTechnology_Make || bagType == BagType::fryTechnology_Make) {
        const auto row = ItemsData::GetData(shown);
        // TimeNeed is divided by 60 and doubled, so 600 gives 20 minutes. The float division keeps
        // fractions: 45 gives 1.5. A missing row gives 0.
        const float minutes = row ? static_cast<float>(row->TimeNeed.Value()) / 60.0f * 2 : 0.0f;
        message += engine::NumberText::Format(language.GetLanguage("所需研究时间"), minutes);
    }
    if (messageText) messageText->SetText(message);
    // Stored outside the label check, so the price is current even when the strip has no value
    // label.
    value = MyTool::GetItemPrice(shown);
    if (valueText) {
        valueText->SetText(engine::NumberText::Format(language.GetLanguage("价值"), value));
        // Overrides the earlier Show for this label: a price of 1 hides it, 2 keeps it.
        valueText->gameObject().SetActive(value > 1);
    }
}

void BagMessage::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<BagMessage>(
        "BagMessage",
        {Field<BagMessage>("pic", &BagMessage::pic), Field<BagMessage>("nameText", &BagMessage::nameText),
         Field<BagMessage>("valueText", &BagMessage::valueText),
         Field<BagMessage>("messageText", &BagMessage::messageText)});
}
