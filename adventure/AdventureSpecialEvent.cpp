/*
 * Plays the animation of a special event and hands out its reward once the clip has run through.
 * Init looks up the event through the adventure's table row, places its prefab and hides the
 * button; Update shows the button when the clip has ended. Collect then raises the progress, adds
 * the rewards and returns the player to the area map. The button's visibility and collected_ are
 * the state that guides this sequence.
 */
#include "adventure/AdventureSpecialEvent.h"

#include <string>

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "state/AdventureModule.h"
#include "state/MyTool.h"
#include "tables/AdventureData.h"
#include "tables/LevelEventData.h"
#include "world/AdventureType.h"

using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

void AdventureSpecialEvent::OnEnable() {
    MapButtons::Bind(Getbutton, [this] { Collect(); });
}

void AdventureSpecialEvent::Init(engine::Args& args) {
    KoroFrame::Init(args);
    adventureID = engine::Arg<int>(args, 1);
    auto level = AdventureData::GetData(adventureID);
    specialID = level ? level->SpecialEventID.Value() : 0;
    // Hidden before the early return below, so Update brings it up in either case.
    if (Getbutton) Getbutton->gameObject().SetActive(false);
    auto event = SpecialEventData::GetData(specialID);
    if (!event) return;  // logged by the table; the button shows at once
    engine::Ref<engine::GameObject> placed =
        KoroFramework::ObjTools::CreatePrefab(spEventPos ? spEventPos.Get() : &gameObject(), event->Path);
    if (placed) {
        // The animator may sit on the prefab's root or deeper, and the root is tried first.
        auto* found = placed->GetComponent<engine::Animator>();
        if (!found) found = placed->GetComponentInChildren<engine::Animator>();
        animator = engine::Ref<engine::Animator>(found);
    }
    if (!animator) engine::Log::Error("AdventureSpecialEvent: the event " + event->Path + " has no animator");
}

// A normalized time of 1 means one full pass: at 0.4 the button stays hidden, at 1 or more it
// appears. Having no animator counts as ended, so the player can always go on.
bool AdventureSpecialEvent::ClipEnded() const {
    return !animator || animator->NormalizedTime() >= 1;
}

void AdventureSpecialEvent::Update() {
    if (Getbutton && !Getbutton->gameObject().ActiveSelf() && ClipEnded())
        Getbutton->gameObject().SetActive(true);
}

std::vector<RewardSeri> AdventureSpecialEvent::Rewards(const SpecialEventData& event) {
    std::vector<RewardSeri> rewards;
    // A reward id of 0 ends the list: ids 5, 7, 0, 9 give only the first two.
    for (std::size_t i = 0; i < event.RewardID.size() && event.RewardID[i].Value() != 0; ++i) {
        if (i >= event.RewardCount.size()) {
            engine::Log::Error("AdventureSpecialEvent: event " + std::to_string(event.SpecialID) +
                               " has no count for reward " + std::to_string(i));
            // Ids 5, 7 with the single count 1 give one reward, as the second has no amount.
            break;
        }
        rewards.emplace_back(event.RewardID[i].Value(), event.RewardCount[i].Value());
    }
    return rewards;
}

void AdventureSpecialEvent::Collect() {
    if (!ClipEnded() || collected_) return;
    // Set before any reward is given, so a second press cannot collect twice.
    collected_ = true;
    // Progress goes up before the area map is asked for, so the map opens on the new state. It
    // goes up even if the event has no row or no rewards.
    KoroGame::AdventureModule::Instance().UpgradeAdventure(adventureID);
    auto event = SpecialEventData::GetData(specialID);
    const std::vector<RewardSeri> rewards = event ? Rewards(*event) : std::vector<RewardSeri>{};
    if (!rewards.empty()) MyTool::AddListItem(rewards);
    NoticeTool::Broadcast(NoticeEnum::INITADVENTURESCENE, engine::Args{engine::Box(AdventureType::main)});
    NoticeTool::Broadcast(NoticeEnum::SETBASETABSTATE, engine::Args{engine::Box(true)});
    if (specialID == kEndingEvent) ShowFrame(FrameEnum::UI_Ending);
    HideFrame(frameEnum);
}

void AdventureSpecialEvent::RegisterComponent() {
    using engine::Field;
    using T = AdventureSpecialEvent;
    engine::ComponentRegistry::Register<T>("AdventureSpecialEvent", {Field<T>("spEventPos", &T::spEventPos),
                                                                     Field<T>("Getbutton", &T::Getbutton)});
}
