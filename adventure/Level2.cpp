/*
 * Shows one step of a level as locked, due or done and starts the due one when its button is
 * pressed. SetLevel compares the step with the stored progress and, for a due step, reads its kind
 * from the level's row into type. StartStep later runs its checks and branches on type, so
 * SetLevel has to come first. An exploration runs on a timer under kTeam, the same key that
 * StartStep tests to refuse another start.
 */
#include "adventure/Level2.h"

#include "buildings/MapButtons.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/CacheModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/AllTechnologyModule.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/AdventureData.h"
#include "world/AdventureType.h"

using KoroFramework::NoticeTool;
using KoroGame::playertext::Tr;
using FrameEnum = FrameData::FrameEnum;

namespace {

constexpr int kTeam = KoroGame::AdventureModule::adventureSlotID;

// Gives an empty string when the cache returns no sprite, so callers need no null check.
std::string SpritePath(const char* path) {
    auto sprite = KoroFramework::CacheModule::Instance().LoadSprite(path);
    return sprite ? sprite->path : std::string();
}

}  // namespace

// SetLevel picks one of these three paths for the sign, so the button must have woken before it
// shows a due step.
void Level2::Awake() {
    fightSign = SpritePath(kFightSign);
    exploreSign = SpritePath(kExploreSign);
    specialSign = SpritePath(kSpecialSign);
}

bool Level2::KindOf(const std::string& text, AdventureEventType& kind) {
    if (text == "explore")
        kind = AdventureEventType::explore;
    else if (text == "fight")
        kind = AdventureEventType::fight;
    else if (text == "boss")
        kind = AdventureEventType::boss;
    else if (text == "special")
        kind = AdventureEventType::special;
    else
        return false;
    return true;
}

void Level2::SetLevel(int level1_, int level2_) {
    level1 = level1_;
    level2 = level2_;
    const int doneSteps = KoroGame::AdventureModule::Instance().FindAdventureLevel2();
    // level2 counts from 0 and doneSteps is a count, so equality means due: with 3 steps done,
    // steps 0 to 2 are done, step 3 is due and step 4 is locked.
    const State state = level2 > doneSteps ? locked : level2 < doneSteps ? done : due;
    for (auto& s : states)
        if (s) s->SetActive(false);
    if (state < static_cast<int>(states.size()) && states[state]) states[state]->SetActive(true);
    if (state == due) {
        auto row = AdventureData::GetData(level1);
        AdventureEventType kind{};
        // A step beyond the row's list, or a text KindOf doesn't know, leaves type, caption and
        // sign as they were.
        if (row && level2 < static_cast<int>(row->AdventureType.size()) &&
            KindOf(row->AdventureType[level2], kind)) {
            type = kind;
            // Indexed by the value of AdventureEventType, so the order here must follow that enum.
            static const char* const captions[] = {"区域探索", "普通战斗", "头目战斗", "特殊事件"};
            if (levelNameText) levelNameText->SetText(Tr(captions[static_cast<int>(kind)]));
            const std::string& picture = kind == AdventureEventType::explore   ? exploreSign
                                         : kind == AdventureEventType::special ? specialSign
                                                                               : fightSign;
            if (signPic) signPic->SetSprite(picture);
        }
    }
    // Bound in each state; StartStep itself turns away a step that isn't due.
    MapButtons::Bind(startButton, [this] { StartStep(); });
}

void Level2::StartStep() {
    // A timer under the team's key blocks fights and special events too, not just a second
    // exploration.
    if (KoroGame::TimerModule::Instance().HaveKey(kTeam)) {
        engine::Log::Info("正在探索");
        return;
    }
    // Progress is read again at the press, because it may have moved on since SetLevel drew the
    // button.
    if (level2 != KoroGame::AdventureModule::Instance().FindAdventureLevel2()) return;
    if (!KoroGame::RoleModule::Instance().HaveWorkingRole(kTeam)) {
        MyTool::ShowMessage(Tr("缺少猪猪"));
        return;
    }
    MapButtons::PlaySound(1);
    switch (type) {
        case AdventureEventType::explore:
            StartExplore();
            return;
        case AdventureEventType::fight:
        case AdventureEventType::boss:
            NoticeTool::Broadcast(NoticeEnum::FIGHTBEGIN,
                                  engine::Args{engine::Box(level1), engine::Box(level2),
                                               engine::Box(type == AdventureEventType::boss),
                                               engine::Box(AdventureType::main)});
            CloseForFight();
            return;
        case AdventureEventType::special:
            KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_AdventureSpecialEvent, level1);
            CloseForFight();
            return;
    }
}

void Level2::StartExplore() {
    auto& progress = KoroGame::AdventureModule::Instance();
    const int area = progress.GetAreaNow();
    // The area number doubles as the smallest team size: area 3 needs at least 3 pigs.
    if (static_cast<int>(KoroGame::RoleModule::Instance().GetWokringRole(kTeam).size()) < area) {
        MyTool::ShowMessage(KoroGame::playertext::Format("Level2", Tr("探索猪猪人数不足"), area));
        return;
    }
    auto row = AdventureData::GetData(level1);
    if (!row) return;  // logged by the table
    const float factor = KoroGame::AllTechnologyModule::Instance().exploreTime;
    // The cast drops the fraction: a factor of 0.9 on 125 s gives 112 s.
    const int seconds = static_cast<int>(factor * static_cast<float>(row->ExploreTime.Value()));
    // Comes after the team size and row checks, so a refused start leaves no timer behind.
    KoroGame::TimerModule::Instance().AddTimer(kTeam, 0, engine::Clock::Now(), seconds, 1, false);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_AdventureExplore, level1);
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREROLEBAG);
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTURELEVELMAP2);
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREAREAMAP);
    KoroGame::KoroFrame::HideFrame(FrameEnum::TopFence);
}

// Sends the same closing notices as StartExplore, plus SETBASETABSTATE with false, which an
// exploration doesn't send.
void Level2::CloseForFight() {
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREROLEBAG);
    NoticeTool::Broadcast(NoticeEnum::SETBASETABSTATE, engine::Args{engine::Box(false)});
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTURELEVELMAP2);
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREAREAMAP);
    KoroGame::KoroFrame::HideFrame(FrameEnum::TopFence);
}

void Level2::RegisterComponent() {
    using engine::Field;
    using T = Level2;
    engine::ComponentRegistry::Register<T>(
        "Level2", {Field<T>("levelNameText", &T::levelNameText), Field<T>("startButton", &T::startButton),
                   Field<T>("states", &T::states), Field<T>("signPic", &T::signPic)});
}
