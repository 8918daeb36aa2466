/*
 * Fills a window about one dish from the id it was opened with. Init does all the filling in one
 * pass: the head of the window from MyTool's lookups, then the ingredient places from the dish's
 * FoodData row. The ingredient lists run in parallel, index k in each belonging to the same place.
 * Afterwards the window only waits for its close button.
 */
#include "ui/FoodDetailUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "tables/FoodData.h"
#include "tables/ItemsData.h"

namespace {

// Gives null past the end of a list, so a template with fewer pictures or labels than places just
// leaves those pieces out.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t k) {
    return k < list.size() ? list[k].Get() : nullptr;
}

}  // namespace

void FoodDetailUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    foodID = engine::Arg<int>(args, 1);
    if (foodBox) foodBox->color = MyTool::GetLevelColor(MyTool::GetItemLevel(foodID)).ToColor();
    // The row may be missing. The dish picture is then set from an empty path, and the return
    // below leaves the ingredient places as they are.
    auto row = FoodData::GetData(foodID);
    if (foodPic) foodPic->SetSprite(row ? row->Picture : std::string());
    if (nameText) nameText->SetText(MyTool::GetItemName(foodID));
    if (messageText) messageText->SetText(MyTool::GetItemMessage(foodID));
    if (valueText)
        valueText->SetText(engine::NumberText::Format(
            KoroGame::LanguageModule::Instance().GetLanguage("价值"), MyTool::GetItemPrice(foodID)));
    if (!row) return;
    if (row->Resources.size() > resources.size())
        engine::Log::Error("FoodDetailUI: the dish " + std::to_string(foodID) + " has " +
                           std::to_string(row->Resources.size()) + " ingredients and the window " +
                           std::to_string(resources.size()) + " places");
    // Both bounds matter, as the recipe and the template set their sizes separately; ingredients
    // past the last place are dropped after the error above. With Resources {101, 0, 103} and
    // Count {2, 0}, the first place shows X2, the second is hidden and the third shows X0, its
    // count being absent.
    for (std::size_t k = 0; k < row->Resources.size() && k < resources.size(); ++k) {
        const int id = row->Resources[k];
        if (engine::GameObject* place = At(resources, k)) place->SetActive(id != 0);
        if (id == 0) continue;
        if (engine::Image* pic = At(resourcesPic, k)) {
            auto item = ItemsData::GetData(id);
            pic->SetSprite(item ? item->Picture : std::string());
        }
        if (engine::Text* name = At(resourcesNameText, k)) name->SetText(MyTool::GetItemName(id));
        if (engine::Text* count = At(resourcesCountText, k)) {
            const int n = k < row->Count.size() ? static_cast<int>(row->Count[k]) : 0;
            count->SetText(engine::NumberText::Format("X{0}", n));
        }
    }
}

void FoodDetailUI::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

void FoodDetailUI::OnEnable() {
    // closeButton is a GameObject here, so the Button has to be looked up on it.
    if (!closeButton) return;
    if (engine::Button* button = closeButton->GetComponent<engine::Button>())
        button->onClick.AddListener([this] { Close(); });
}

void FoodDetailUI::Close() {
    HideFrame(frameEnum);
}

void FoodDetailUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<FoodDetailUI>(
        "FoodDetailUI", {Field<FoodDetailUI>("foodBox", &FoodDetailUI::foodBox),
                         Field<FoodDetailUI>("foodPic", &FoodDetailUI::foodPic),
                         Field<FoodDetailUI>("nameText", &FoodDetailUI::nameText),
                         Field<FoodDetailUI>("valueText", &FoodDetailUI::valueText),
                         Field<FoodDetailUI>("messageText", &FoodDetailUI::messageText),
                         Field<FoodDetailUI>("closeButton", &FoodDetailUI::closeButton),
                         Field<FoodDetailUI>("resources", &FoodDetailUI::resources),
                         Field<FoodDetailUI>("resourcesPic", &FoodDetailUI::resourcesPic),
                         Field<FoodDetailUI>("resourcesNameText", &FoodDetailUI::resourcesNameText),
                         Field<FoodDetailUI>("resourcesCountText", &FoodDetailUI::resourcesCountText)});
}
