/*
 * Fills a list of enemy rows from the ids passed to the window and passes the player's choice on.
 * MonsterPreviewUI::Init copies the ids, collects the row objects under boxParent, hides them and
 * lets PreMonsterBox::Set fill one per enemy from the enemy and skill tables. Init also works out
 * isBoss, which Confirm reads to choose between the boss banner and the direct start of the fight.
 * Confirm and Back each end by hiding the window.
 */
#include "adventure/MonsterPreviewUI.h"

#include <algorithm>
#include <string>

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/CacheModule.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "tables/EnemyData.h"
#include "tables/SkillData.h"

using KoroFramework::NoticeTool;
namespace text = KoroGame::playertext;

namespace {
constexpr int kSoundClick = 5;
}

void PreMonsterBox::Set(int enemyID) {
    auto row = EnemyData::GetData(enemyID);
    if (monsterNameText) monsterNameText->SetText(MyTool::GetItemName(enemyID));
    if (monsterIcon) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(enemyID);
        monsterIcon->SetSprite(picture ? picture->path : std::string());
    }
    // Without a table row the name and picture are already set, while level, skill, boss mark and
    // numbers keep their previous content.
    if (!row) return;
    if (lvText)
        lvText->SetText(text::Format("PreMonsterBox", text::Tr("等级"), static_cast<int>(row->BaseLevel)));
    const int skillID = row->SkillID;
    // A skill id of 0 means the enemy has none.
    if (skillID != 0) {
        if (skillNameText) skillNameText->SetText(MyTool::GetItemName(skillID));
        int value = 0;
        if (auto skill = SkillData::GetData(skillID)) {
            const int level = row->SkillLevel;
            // Skill levels count from 1 and the list from 0, so level 3 reads value[2]. A level
            // outside the list is logged and the message shows 0, as it does when the skill has no
            // row.
            if (level >= 1 && level <= static_cast<int>(skill->value.size()))
                value = skill->value[static_cast<std::size_t>(level - 1)];
            else
                engine::Log::Error("EnemyData " + std::to_string(enemyID) + ": skill level " +
                                   std::to_string(level) + " outside the values of skill " +
                                   std::to_string(skillID));
        }
        if (skillMessageText) {
            // Switched on again because the branch without a skill hides it, and a row object can
            // be filled more than once.
            skillMessageText->gameObject().SetActive(true);
            skillMessageText->SetText(text::Format("PreMonsterBox", MyTool::GetItemMessage(skillID), value));
        }
        if (skillIcon) {
            // Skills have no picture among the item kinds; the preview shows the row's icon.
            skillIcon->gameObject().SetActive(true);
            auto skill = SkillData::GetData(skillID);
            auto picture = skill ? KoroFramework::CacheModule::Instance().LoadSprite(skill->Icon) : nullptr;
            skillIcon->SetSprite(picture ? picture->path : std::string());
        }
    } else {
        if (skillNameText) skillNameText->SetText(text::Tr("无技能"));
        if (skillIcon) skillIcon->gameObject().SetActive(false);
        if (skillMessageText) skillMessageText->gameObject().SetActive(false);
    }
    if (bossText) bossText->gameObject().SetActive(static_cast<bool>(row->IsBoss));
    // The order must match propTexts, which is filled by position. The first three are cut to
    // whole numbers; the attack interval goes through NumberText as a float.
    const std::array<std::string, 4> numbers = {
        std::to_string(static_cast<int>(row->HP2)), std::to_string(static_cast<int>(row->AP)),
        std::to_string(static_cast<int>(row->StrikeRate)),
        engine::NumberText::ToString(static_cast<float>(row->AttackInterval))};
    // Bounded by both lists, so a template with fewer than four texts shows the leading numbers.
    for (std::size_t i = 0; i < numbers.size() && i < propTexts.size(); ++i)
        if (propTexts[i]) propTexts[i]->SetText(numbers[i]);
}

void PreMonsterBox::RegisterComponent() {
    using engine::Field;
    using T = PreMonsterBox;
    engine::ComponentRegistry::Register<T>(
        "PreMonsterBox",
        {Field<T>("lvText", &T::lvText), Field<T>("monsterNameText", &T::monsterNameText),
         Field<T>("bossText", &T::bossText), Field<T>("skillNameText", &T::skillNameText),
         Field<T>("skillMessageText", &T::skillMessageText), Field<T>("monsterIcon", &T::monsterIcon),
         Field<T>("skillIcon", &T::skillIcon), Field<T>("propTexts", &T::propTexts)});
}

void MonsterPreviewUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // A template that brings no lock gets one here, so that Confirm can ignore a quick second
    // press.
    if (!buttonFastLock)
        buttonFastLock = engine::Ref<KoroFramework::ButtonFastLock>(
            &gameObject().AddComponent<KoroFramework::ButtonFastLock>());
    // The list is the second argument. If it is absent or of another type, allEnemy stays
    // unchanged.
    if (args.size() > 1)
        if (const auto* ids = args[1].TryGet<std::vector<int>>()) allEnemy = *ids;
    if (boxParent)
        for (int i = 0; i < boxParent->ChildCount(); ++i) {
            engine::Ref<engine::GameObject> box(boxParent->Child(i));
            // Keeps a row from being listed twice when Init runs again on the same window; a
            // duplicate would shift later enemies onto the wrong rows.
            if (std::find(preMonsterBoxes.begin(), preMonsterBoxes.end(), box) == preMonsterBoxes.end())
                preMonsterBoxes.push_back(box);
            // Every row is hidden first, so rows beyond the number of enemies stay out of sight.
            box->SetActive(false);
        }
    for (std::size_t i = 0; i < allEnemy.size(); ++i) {
        // With 3 rows and 5 enemies, the first three are shown, the shortage is logged once and
        // the loop stops.
        if (i >= preMonsterBoxes.size()) {
            engine::Log::Error("UI_MonsterPreview has " + std::to_string(preMonsterBoxes.size()) +
                               " rows for " + std::to_string(allEnemy.size()) + " enemies");
            break;
        }
        preMonsterBoxes[i]->SetActive(true);
        if (auto* box = preMonsterBoxes[i]->GetComponent<PreMonsterBox>()) box->Set(allEnemy[i]);
    }
    // Goes through the whole id list rather than the visible rows, so a boss that got no row still
    // leads to the boss banner.
    for (int id : allEnemy)
        if (auto row = EnemyData::GetData(id); row && row->IsBoss) isBoss = true;
}

void MonsterPreviewUI::OnEnable() {
    MapButtons::Bind(comfirmButton, [this] { Confirm(); });
    MapButtons::Bind(backButton, [this] { Back(); });
}

void MonsterPreviewUI::Confirm() {
    if (buttonFastLock && buttonFastLock->IsLock()) return;
    MapButtons::PlaySound(kSoundClick);
    // For a boss, FIGHTBEGIN2 is not sent from here; opening the banner takes its place.
    if (isBoss)
        ShowFrame(FrameData::FrameEnum::UI_BossRound);
    else
        NoticeTool::Broadcast(NoticeEnum::FIGHTBEGIN2);
    // Set only after the press has been accepted, since the test at the top would otherwise reject
    // this same press.
    if (buttonFastLock) buttonFastLock->SetIsLock(true);
    HideFrame(frameEnum);
}

void MonsterPreviewUI::Back() {
    MapButtons::PlaySound(kSoundClick);
    NoticeTool::Broadcast(NoticeEnum::EXITFROMPREVIEW);
    HideFrame(frameEnum);
}

void MonsterPreviewUI::RegisterComponent() {
    using engine::Field;
    using T = MonsterPreviewUI;
    engine::ComponentRegistry::Register<T>(
        "MonsterPreviewUI",
        {Field<T>("boxParent", &T::boxParent), Field<T>("comfirmButton", &T::comfirmButton),
         Field<T>("backButton", &T::backButton), Field<T>("buttonFastLock", &T::buttonFastLock)});
}
