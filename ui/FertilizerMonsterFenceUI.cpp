/*
 * Shows the fenced monsters in a fixed set of cells and lets the player add or free them.
 * FertilizerMonsterModule holds the actual list; the window keeps no copy, and after each change
 * Refresh reads the list again and redraws every cell. Additions arrive as the ADDMONSTERTOFENCE
 * notice, while removals come from the buttons inside the cells.
 */
#include "ui/FertilizerMonsterFenceUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "lands/FertilizerMonsterFence.h"
#include "state/BagType.h"
#include "state/FertilizerMonsterModule.h"
#include "state/MyTool.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::FertilizerMonsterModule;

namespace {

// Gives null when the cell or the path is missing, so a cell without one of its parts is still
// filled as far as possible.
template <typename T>
T* Under(const engine::Ref<engine::GameObject>& cell, const char* path) {
    if (!cell) return nullptr;
    engine::Transform* t = cell->transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// The kind's name as the item utilities give it (monster names are shown as stored, as in the
// bag).
std::string MonsterName(int key) {
    return MyTool::GetItemName(FencedMonsterKind(key));
}

}  // namespace

void FertilizerMonsterFenceUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    Refresh();
}

void FertilizerMonsterFenceUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::ADDMONSTERTOFENCE,
                               NoticeCall(this, &FertilizerMonsterFenceUI::OnAddMonster));
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
    PanelButtons::Rebind(addButton, [] {
        KoroFramework::PlaySound(KoroFramework::Sound::tap);
        // The bag opens limited to this monster type and gets this window's id as a plain int.
        ShowFrame(FrameData::FrameEnum::UI_Bag, BagType::fertilizerMonster,
                  static_cast<int>(FrameData::FrameEnum::UI_FertilizerMonsterFence));
    });
}

void FertilizerMonsterFenceUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::ADDMONSTERTOFENCE,
                                 NoticeCall(this, &FertilizerMonsterFenceUI::OnAddMonster));
}

void FertilizerMonsterFenceUI::OnAddMonster(NoticeEnum, engine::Args& args) {
    // The pointer is null both for an empty list and for a first value that is not an int, so one
    // test covers both.
    const int* key = args.empty() ? nullptr : args[0].TryGet<int>();
    if (!key) {
        engine::Log::Error("FertilizerMonsterFenceUI: ADDMONSTERTOFENCE without a record key");
        return;
    }
    // Only a successful move into the fence plays the sound, but the cells are redrawn either way.
    if (FertilizerMonsterModule::Instance().PutInFence(*key))
        KoroFramework::PlaySound(KoroFramework::Sound::choosePig);
    Refresh();
}

void FertilizerMonsterFenceUI::Refresh() {
    FertilizerMonsterModule& monsters = FertilizerMonsterModule::Instance();
    const std::vector<int> fenced = monsters.FindAllFenceMonster();
    // Fenced monsters fill the cells from the front. With two fenced and five cells, cells 0 and 1
    // show Filled and 2 to 4 show Empty. Monsters beyond the last cell are not drawn, yet still
    // count in the total below.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const engine::Ref<engine::GameObject>& cell = cells[i];
        if (!cell) continue;
        for (const auto& [part, shown] :
             {std::pair{"Filled", i < fenced.size()}, std::pair{"Empty", i >= fenced.size()}})
            if (engine::Transform* t = cell->transform().Find(part)) t->gameObject().SetActive(shown);
        if (i >= fenced.size()) continue;
        const int key = fenced[i];
        if (auto* picture = Under<engine::Image>(cell, "Filled/Picture"))
            picture->SetSprite(FencedMonsterPicture(key));
        if (auto* name = Under<engine::Text>(cell, "Filled/Name")) name->SetText(MonsterName(key));
        // The handler keeps the record key, not the cell index, because the monsters can change
        // cells after a removal. It is bound anew at each refresh, so the button frees the monster
        // now shown.
        if (auto* remove = Under<engine::Button>(cell, "Filled/RemoveButton"))
            PanelButtons::Rebind(engine::Ref<engine::Button>(remove), [this, key] {
                KoroFramework::PlaySound(KoroFramework::Sound::coffee);
                FertilizerMonsterModule::Instance().FreeMonster(key);
                Refresh();
            });
    }
    const int places = FertilizerMonsterModule::kFenceCapacity;
    if (countText)
        countText->SetText(engine::NumberText::Format("{0}/{1}", static_cast<int>(fenced.size()), places));
    // The add button disappears when the fence is full and returns once a monster is freed.
    if (addButton) addButton->gameObject().SetActive(static_cast<int>(fenced.size()) < places);
}

void FertilizerMonsterFenceUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<FertilizerMonsterFenceUI>(
        "FertilizerMonsterFenceUI",
        {Field<FertilizerMonsterFenceUI>("cells", &FertilizerMonsterFenceUI::cells),
         Field<FertilizerMonsterFenceUI>("addButton", &FertilizerMonsterFenceUI::addButton),
         Field<FertilizerMonsterFenceUI>("closeButton", &FertilizerMonsterFenceUI::closeButton),
         Field<FertilizerMonsterFenceUI>("countText", &FertilizerMonsterFenceUI::countText)});
}
