/*
 * Walks one pig to a target, runs the routine its request type asks for there, and then sends it
 * on, sends it home or removes it. SetTarget opens a leg; Update follows it through arrival_,
 * chooses the walking animation and on arrival lets OnTargetReached start the coroutine for the
 * type. The plot routines fill a PlotWork and share DoPlotWork. Three fields tie the parts
 * together: dir, set to Null to have the animation chosen again; reached, which closes a leg until
 * the next SetTarget; and isRemoved, which Leave reads when the work is over.
 */
#include "world/Pig.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "state/AnimalModule.h"
#include "state/MyTool.h"
#include "state/TimerModule.h"
#include "state/WalkingRoleModule.h"
#include "tables/PigAnimationData.h"
#include "world/GameScenesManager.h"
#include "world/PigDialog.h"
#include "world/WalkerObject.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::WalkingRoleModule;
using Scene = GameScenesManager::Scene;

namespace {

constexpr double kPause = 0.5;                         // the short waits of the routines
constexpr double kSpeakDelay = 1;                      // from SetTarget_2 to the startWork bubble
constexpr double kTradeWait = 10;                      // a trade leg's wait at its target
constexpr float kBodyOffset = 0.05f;                   // the body's random offset, each axis
constexpr float kRemovedSpeedUp = 0.1f;                // how much faster the forced way home is
constexpr int kRunCountMin = 200, kRunCountEnd = 320;  // runCountDefault in [200, 319]
const char* const kWrongDirection = "不应出现的情况";
// The draws of the zoo work and of a swim (kept out of the routines: coroutines hold no
// static locals).
const char* const kZooWork[] = {"FeedAnimal", "Clap", "CleanAnimal"};
const char* const kFeedFish[] = {"FeedFish", "Music1", "Music2"};
const char* const kSwims[] = {"Swim1", "Swim2", "Swim3"};

bool MapShown(Scene scene) {
    const GameScenesManager* manager = GameScenesManager::instance.Get();
    return manager && manager->sceneNow == scene;
}

// Gives the ending shared by the animation names, as in "Walk" + "Up". Null yields nullptr, so a
// caller must test the result, or rule Null out first, before making a string of it.
const char* DirName(Pig::Dire d) {
    switch (d) {
        case Pig::Dire::Up:
            return "Up";
        case Pig::Dire::Down:
            return "Down";
        case Pig::Dire::Left:
            return "Left";
        case Pig::Dire::Right:
            return "Right";
        default:
            return nullptr;
    }
}

// A map point argument: an engine::Vec3, or an engine::Vec2 taken at z 0.
engine::Vec3 PointArg(const engine::Args& args, std::size_t index) {
    if (index < args.size())
        if (const engine::Vec2* p = args[index].TryGet<engine::Vec2>()) return {p->x, p->y, 0};
    return engine::Arg<engine::Vec3>(args, index);
}

// What a plot work routine checks at the plot before it works.
enum class Check { None, NextTimeAbove9, TimesAbove0, NextTimeDone, TimerExists, Animals };

}  // namespace

// What differs between the plot work routines; the four steps are DoPlotWork.
struct Pig::PlotWork {
    bool idleUp = true;
    bool closeHarvestButton = false;
    Check check = Check::None;
    void (Pig::*mark)() = nullptr;
    std::string animation = {};
    bool resetDir = false;
    // A view and not a copy: the text must outlive the coroutine that holds it, as the string
    // literals given below do.
    std::string_view sound = {};  // name of the repeating sound, empty for none
    KoroFramework::Sound soundID = {};
    Scene soundScene = Scene::none;
    bool finishSpeak = false;
    std::optional<KoroFramework::Sound> onceSound = {};  // played once after the mark, on soundScene
    NoticeEnum report = NoticeEnum::LISTENFEED;
    bool reports = true;
};

void RegisterRequestRoleTypeNames() {
    using R = RequestRoleType;
    engine::EnumNames::Register<R>({{"None", R::None},
                                    {"onlyGO", R::onlyGO},
                                    {"goAndWait", R::goAndWait},
                                    {"watering", R::watering},
                                    {"harvest_Farm", R::harvest_Farm},
                                    {"harvest_Fish", R::harvest_Fish},
                                    {"feedFish", R::feedFish},
                                    {"mining_Up", R::mining_Up},
                                    {"mining_Down", R::mining_Down},
                                    {"lumbering_Right", R::lumbering_Right},
                                    {"lumbering_Left", R::lumbering_Left},
                                    {"lumbering_Follow", R::lumbering_Follow},
                                    {"lumbring_Back", R::lumbring_Back},
                                    {"trade_Start", R::trade_Start},
                                    {"trade_Out", R::trade_Out},
                                    {"trade_In", R::trade_In},
                                    {"RemovePig", R::RemovePig},
                                    {"stroll", R::stroll},
                                    {"RunLand_Fish", R::RunLand_Fish},
                                    {"RunLand_Farm", R::RunLand_Farm},
                                    {"harvest_Fertilizer", R::harvest_Fertilizer},
                                    {"zooRequest", R::zooRequest},
                                    {"goToMineCar", R::goToMineCar},
                                    {"rest", R::rest},
                                    {"swim", R::swim},
                                    {"sleep", R::sleep},
                                    {"catchBug", R::catchBug},
                                    {"recorded", R::recorded},
                                    {"sitChair", R::sitChair}});
}

engine::Ref<Pig> Pig::Instantiate(engine::Vec3 at, engine::GameObject* parent) {
    return WalkerObject::Instantiate<Pig>(kTemplate, at, parent);
}

// Finds the NavMover on first use and keeps it, so SetTarget does not depend on Awake or Start
// having run. While none is found, each call looks again and returns null.
engine::NavMover* Pig::Mover() {
    if (!mover_) mover_ = engine::Ref<engine::NavMover>(gameObject().GetComponent<engine::NavMover>());
    return mover_.Get();
}

void Pig::Awake() {
    if (pigDialog) dialog_ = engine::Ref<PigDialog>(pigDialog->GetComponent<PigDialog>());
}

void Pig::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::REMOVEPIGINSCENES, NoticeCall(this, &Pig::RemovePigInScenes));
    NoticeTool::RegisterNotice(NoticeEnum::REMOVEPIGINSCENES_MAX,
                               NoticeCall(this, &Pig::RemovePigInScenesMax));
    if (pigDetailButton) {
        // Cleared first so that enabling the pig again does not stack a second listener on the
        // button. roleID is read at the click, so the window follows a later SetTarget.
        pigDetailButton->onClick.RemoveAllListeners();
        pigDetailButton->onClick.AddListener(
            [this] { KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ShowRolesDetail, roleID); });
    }
}

void Pig::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::REMOVEPIGINSCENES, NoticeCall(this, &Pig::RemovePigInScenes));
    NoticeTool::UnRegisterNotice(NoticeEnum::REMOVEPIGINSCENES_MAX,
                                 NoticeCall(this, &Pig::RemovePigInScenesMax));
    // These two are registered in the middle of work, by Lumbering and Mining. They are taken off
    // whether or not the pig got that far, so neither handler stays behind for a disabled pig.
    NoticeTool::UnRegisterNotice(NoticeEnum::LUMBERINGBACK, NoticeCall(this, &Pig::LumberingBack));
    NoticeTool::UnRegisterNotice(NoticeEnum::GOTOMINECAR, NoticeCall(this, &Pig::GoToMineCar));
}

// Leaves hasTarget_ and the destination alone, so a target given before Start runs stays in force;
// direction, run count and speed are set afresh.
void Pig::Start() {
    dir = Dire::Null;
    ChangeRunCountDefault();
    if (pigDialog) pigDialog->SetActive(false);
    reached = false;
    WalkerObject::NudgeBody(body.Get(), kBodyOffset);
    speedStart = engine::Random::Range(0.2f, 0.3f);
    if (engine::NavMover* mover = Mover()) mover->SetSpeed(speedStart);
}

// Begins a new leg; the ways home and the walks between work places come through here too. The
// points are taken by value, which lets GoHome pass target and start crosswise without one
// overwriting the other.
void Pig::SetTarget(int newRoleID, engine::Vec3 s, engine::Vec3 t, RequestRoleType newType) {
    roleID = newRoleID;
    if (roleNameText) roleNameText->text = MyTool::GetItemName(roleID);
    start = s;
    target = t;
    type = newType;
    hasTarget_ = true;
    if (engine::NavMover* mover = Mover())
        arrival_.SetDestination(*mover, t.XY());
    else
        engine::Log::Error("Pig " + gameObject().Path() + " has no NavMover; it cannot walk");
    reached = false;
    ChangeRunCountDefault();
    if (type == RequestRoleType::RemovePig) {
        // A pace of 0.25 becomes 0.35, but the mover learns of it only when ChooseDirection next
        // picks a walk animation, which is why the callers set dir to Null. The return skips the
        // entry as a walking role.
        speedStart += kRemovedSpeedUp;
        return;
    }
    // A stroll is not entered on departure; Reached_Scroll enters it on arrival.
    if (type != RequestRoleType::stroll) WalkingRoleModule::Instance().AddWalkingRole(roleID);
    if (type != RequestRoleType::stroll && type != RequestRoleType::onlyGO && type != RequestRoleType::rest)
        return;
    // Strolls, plain walks and the way to a rest begin at walking pace with a fresh count. Other
    // types have returned above and keep isRun and runCount from the leg before.
    isRun = false;
    runCount = 0;
    // During a Trip the speed must stay 0; Trip restores it at its end.
    if (!isStop)
        if (engine::NavMover* mover = Mover()) mover->SetSpeed(speedStart);
}

// Gives the pig a place to work at: the plot checks and Report use targetID. SetTarget alone does
// not touch it, so on later legs, such as the walk to the mine cart, the pig still reports for the
// same place.
void Pig::SetTarget_2(int newRoleID, engine::Vec3 s, engine::Vec3 t, int newTargetID,
                      RequestRoleType newType) {
    SetTarget(newRoleID, s, t, newType);
    targetID = newTargetID;
    ExclamationMark();
    Invoke(
        "StartSpeakDelay", [this] { PigSpeak(SpeakType::startWork); }, kSpeakDelay);
}

// Fires the trigger and remembers the row without waiting. PlayTime reads that row, so a routine
// must ask for the time after this call, or it gets the length of the animation before.
void Pig::PlayAnimation(const std::string& animationName) {
    if (auto row = PigAnimationData::GetData(animationName)) {
        pigAnim = std::move(row);
        Fire(anim.Get(), pigAnim->Trigger);
        return;
    }
    // The table has logged the missing name; the routine waits a default time and goes on.
    engine::Log::Error("Pig: animation \"" + animationName + "\" has no PigAnimationData row; waiting " +
                       std::to_string(kDefaultPlayTime) + " s instead");
    auto standIn = std::make_shared<PigAnimationData>();
    standIn->Animation = animationName;
    standIn->PlayTime = kDefaultPlayTime;
    pigAnim = std::move(standIn);
}

float Pig::PlayTime() const {
    if (!pigAnim) return kDefaultPlayTime;
    const float t = pigAnim->PlayTime;
    // A time that is negative, infinite or not a number cannot be waited for sensibly, so it
    // counts as missing. Zero is allowed.
    return std::isfinite(t) && t >= 0 ? t : kDefaultPlayTime;
}

void Pig::Fire(engine::Animator* animator, const std::string& trigger) {
    if (animator && !trigger.empty()) animator->SetTrigger(trigger);
}

// Swaps target and start, so the pig walks back to where this leg began. SetTarget enters the
// walking role for onlyGO, so the removal has to come after it; in the other order the role would
// stay entered all the way home.
void Pig::GoHome() {
    dir = Dire::Null;
    SetTarget(roleID, target, start, RequestRoleType::onlyGO);
    WalkingRoleModule::Instance().RemoveWalkingRole(roleID);
}

void Pig::GoHome_Forced() {
    dir = Dire::Null;
    SetTarget(roleID, target, start, RequestRoleType::RemovePig);
}

// The common end of the plot and leisure routines. A notice may set isRemoved in the middle of the
// work, so it is read only here, when the pig is about to go.
void Pig::Leave() {
    if (isRemoved)
        GoHome_Forced();
    else
        GoHome();
}

void Pig::PigSpeak(SpeakType speakType) {
    if (!pigDialog) return;
    pigDialog->SetActive(true);
    if (!dialog_) dialog_ = engine::Ref<PigDialog>(pigDialog->GetComponent<PigDialog>());
    if (dialog_) dialog_->SetSpeak(KoroGame::SpeakModule::Instance().GetRandomSpeak(speakType));
}

void Pig::ExclamationMark() {
    Fire(markAnim.Get(), "ExclamationMark");
}
void Pig::QuestionMark() {
    Fire(markAnim.Get(), "QuestionMark");
}
void Pig::StayMark() {
    Fire(markAnim.Get(), "StayMark");
}
void Pig::Stay1Mark() {
    Fire(markAnim.Get(), "Stay1Mark");
}
void Pig::IdeaMark() {
    Fire(markAnim.Get(), "IdeaMark");
}
void Pig::MoodMark() {
    Fire(markAnim.Get(), "MoodMark");
}
void Pig::SingMark() {
    Fire(markAnim.Get(), "SingMark");
}
void Pig::RandomMark() {
    if (engine::Random::Range(0, 2) == 1)
        IdeaMark();
    else
        StayMark();
}
void Pig::Excessive_Up() {
    PlayAnimation("IdleUp");
}
void Pig::Excessive_Down() {
    PlayAnimation("IdleDown");
}
void Pig::ChangeRunCountDefault() {
    runCountDefault = engine::Random::Range(kRunCountMin, kRunCountEnd);
}

// The vertical axis is tested first, so a slanted way shows the up or down side: (-0.9, 0.03)
// gives Up. When both parts are smaller than 0.02 in size the answer is Null, which
// ChooseDirection takes as no change.
Pig::Dire Pig::DirectionOf(engine::Vec2 d) {
    if (d.y >= 0.02f) return Dire::Up;
    if (d.y <= -0.02f) return Dire::Down;
    if (d.x <= -0.02f) return Dire::Left;
    if (d.x >= 0.02f) return Dire::Right;
    return Dire::Null;
}

void Pig::Update() {
    if (isStop) return;
    engine::NavMover* mover = Mover();
    if (!mover || !hasTarget_) return;
    arrival_.Tick();
    if (!reached) ChooseDirection(mover->Direction());
    if (reached) return;
    if (arrival_.Arrived(*mover, transform().Position().XY(), minDistance)) {
        // Marked first: a routine may send the pig on at once, and that leg must not count as
        // arrived.
        reached = true;
        OnTargetReached();
    } else if (arrival_.NoPath(*mover)) {
        engine::Log::Error("Pig " + std::to_string(roleID) + " has no path from (" + std::to_string(start.x) +
                           ", " + std::to_string(start.y) + ") to (" + std::to_string(target.x) + ", " +
                           std::to_string(target.y) + "); it leaves the map");
        reached = true;
        // The type is changed directly and not through SetTarget, since a new leg would need a
        // path as well. Reached then runs on the spot: half a second idle, the walking role
        // removed, the object destroyed.
        type = RequestRoleType::RemovePig;
        StopAllRoutines();
        work_ = StartRoutine(Reached());
    }
}

void Pig::ChooseDirection(engine::Vec2 d) {
    const Dire chosen = DirectionOf(d);
    if (chosen == Dire::Null) return;
    // An animation is fired on a change of side, not every frame. Code that needs a fresh choice
    // while the side stays the same therefore sets dir to Null first.
    if (chosen != dir) {
        dir = chosen;
        // chosen is not Null here, so DirName cannot return nullptr, from which no std::string may
        // be built.
        const std::string side = DirName(chosen);
        // The cases run from special to general. trade_Out has its own look only up and down, and
        // goToMineCar only to the right; their other sides fall through to running or walking.
        if (type == RequestRoleType::trade_Out && chosen == Dire::Up) {
            PlayAnimation("TradeOut");
        } else if (type == RequestRoleType::trade_Out && chosen == Dire::Down) {
            PlayAnimation("TradeIn");
        } else if (type == RequestRoleType::lumbring_Back) {
            PlayAnimation("Lumbering" + side);
        } else if (type == RequestRoleType::goToMineCar && chosen == Dire::Right) {
            PlayAnimation("MiningWalkRight");
        } else if (isRun) {
            PlayAnimation("Run" + side);
        } else {
            PlayAnimation("Walk" + side);
            // Of these cases only the walk sets the speed, so a pig that turns while running keeps
            // the doubled speed from Run.
            if (engine::NavMover* mover = Mover()) mover->SetSpeed(speedStart);
        }
        return;
    }
    bool canRun = false;
    for (RequestRoleType t : canRunType)
        canRun = canRun || t == type;
    if (!canRun) return;
    if (runCount == runCountDefault) Run();
    // The count grows by one for each frame that keeps the side; a turn pauses it without a reset.
    // With runCountDefault 250 the pig starts to run at 250 and may trip at 500, 750 and so on,
    // with a chance of one in eight facing up and one in five otherwise. Testing for more than 0
    // first keeps the remainder from dividing by zero.
    if (runCountDefault > 0 && runCount > runCountDefault && runCount % runCountDefault == 0) {
        const float chance = dir == Dire::Up ? 0.125f : 0.2f;
        if (engine::Random::Value01() < chance) StartRoutine(Trip());
    }
    ++runCount;
}

void Pig::Run() {
    if (const char* side = DirName(dir)) {
        PlayAnimation(std::string("Run") + side);
    } else {
        engine::Log::Error(kWrongDirection);
        PlayAnimation("IdleDown");
    }
    PigSpeak(SpeakType::run);
    SingMark();
    isRun = true;
    if (engine::NavMover* mover = Mover()) mover->SetSpeed(2 * speedStart);
}

engine::Routine Pig::Trip() {
    // Update returns at once from now on, so no arrival, turn or frame is counted until the fall
    // is over.
    isStop = true;
    if (engine::NavMover* mover = Mover()) mover->SetSpeed(0);
    if (const char* side = DirName(dir)) {
        PlayAnimation(std::string("Trip") + side);
    } else {
        engine::Log::Error(kWrongDirection);
        PlayAnimation("TripUp");
    }
    // dir was needed for the side of the fall and is cleared only afterwards. With isRun false as
    // well, the first new direction after the wait brings a walk animation.
    dir = Dire::Null;
    Stay1Mark();
    isRun = false;
    co_await engine::WaitSeconds{PlayTime()};
    runCount = 0;
    isStop = false;
    if (engine::NavMover* mover = Mover()) mover->SetSpeed(speedStart);
}

// Runs once per leg, as Update sets reached before the call. A type without a routine leaves the
// pig standing until the next SetTarget.
void Pig::OnTargetReached() {
    using R = RequestRoleType;
    auto begin = [this](engine::Routine routine) { work_ = StartRoutine(std::move(routine)); };
    switch (type) {
        case R::onlyGO:
        case R::RemovePig:
            WalkingRoleModule::Instance().AddWalkingRole(roleID);
            begin(Reached());
            break;
        case R::watering:
            begin(Watering_Farm());
            break;
        case R::harvest_Farm:
            begin(Harvest_Farm());
            break;
        case R::harvest_Fish:
            begin(Harvest_Fish());
            break;
        case R::feedFish:
            begin(FeedFish());
            break;
        case R::mining_Up:
            begin(Reached_MiningUp());
            break;
        case R::mining_Down:
            begin(Reached_MiningDown());
            break;
        case R::lumbering_Right:
            begin(Reached_LumberingRight());
            break;
        case R::lumbering_Left:
            begin(Reached_LumberingLeft());
            break;
        case R::lumbring_Back:
            begin(Reached_LumberingBack());
            break;
        case R::trade_Start:
            begin(Reached_TradeStart());
            break;
        case R::trade_Out:
            begin(Reached_TradeOut());
            break;
        case R::trade_In:
            begin(Reached_TradeIn());
            break;
        case R::stroll:
            PigSpeak(SpeakType::rest);
            begin(Reached_Scroll());
            break;
        case R::RunLand_Fish:
            begin(RunLand_Fish());
            break;
        case R::RunLand_Farm:
            begin(RunLand_Farm());
            break;
        case R::harvest_Fertilizer:
            begin(Harvest_Fertilizer());
            break;
        case R::zooRequest:
            begin(Reached_Zoo());
            break;
        case R::goToMineCar:
            begin(Reached_GoToMineCar());
            break;
        case R::rest:
            begin(Reached_MiningRest());
            break;
        case R::swim:
            begin(Reached_Swim());
            break;
        case R::sleep:
            PigSpeak(SpeakType::sleep);
            begin(Reached_Sleep());
            break;
        case R::catchBug:
            begin(Reached_CatchBug());
            break;
        case R::recorded:
            begin(Recorded());
            break;
        case R::sitChair:
            begin(Reached_SitChair());
            break;
        case R::None:
        case R::goAndWait:
        case R::lumbering_Follow:
            break;
        default:
            engine::Log::Error("Pig: no arrival routine for type " + std::to_string(static_cast<int>(type)));
    }
}

engine::Routine Pig::Wait(double seconds) {
    co_await engine::WaitSeconds{seconds};
}

// The name is taken by value, so the coroutine owns it whatever the caller passed. The time is
// asked for after PlayAnimation has set the row.
engine::Routine Pig::PlayAndWait(std::string animationName) {
    PlayAnimation(animationName);
    co_await engine::WaitSeconds{PlayTime()};
}

// The end of the pig, at home or where no path was found. The walking role is removed before the
// object is destroyed, while the routine can still do it.
engine::Routine Pig::Reached() {
    Excessive_Up();
    co_await engine::WaitSeconds{kPause};
    WalkingRoleModule::Instance().RemoveWalkingRole(roleID);
    engine::GameObject::Destroy(&gameObject());
}

void Pig::Report(NoticeEnum notice) {
    NoticeTool::Broadcast(notice, engine::Args{targetID});
}

// The name is the key CancelInvoke stops the sound by. The map is tested at each beat and not
// here, so the sound falls silent when the player switches away and is heard again on return,
// while the repeating call goes on.
void Pig::StartSound(std::string_view name, KoroFramework::Sound sound, Scene scene, double delay,
                     double period) {
    InvokeRepeating(
        std::string(name), [sound, scene] { PlaySoundOn(sound, scene); }, delay, period);
}

void Pig::PlaySoundOn(KoroFramework::Sound sound, Scene scene) {
    if (MapShown(scene)) KoroFramework::PlaySound(sound);
}

void Pig::StopSounds() {
    for (const char* name : {"Sound_HarvestCrop", "Sound_HarvestFish", "Sound_Lumbering", "Sound_Mining"})
        CancelInvoke(name);
}

// Runs one visit as idle, check, work and idle, then leaves. w is a by-value parameter and so
// lives in the coroutine's frame across the waits; the idle lambda holds a reference to it and
// relies on that.
engine::Routine Pig::DoPlotWork(PlotWork w) {
    auto idle = [this, &w] {
        if (w.idleUp)
            Excessive_Up();
        else
            Excessive_Down();
    };
    idle();
    if (w.closeHarvestButton) Report(NoticeEnum::CLOSEHARVESTBUTTON);
    co_await engine::WaitSeconds{kPause};

    auto& timers = KoroGame::TimerModule::Instance();
    bool ok = true;
    // The check comes after the pause, so it judges the plot as it is when the work would begin;
    // it may have changed since the pig set out.
    switch (w.check) {
        case Check::None:
            break;
        case Check::NextTimeAbove9:
            // HaveKey comes first in the timer tests, so a value is read only when the timer
            // exists. A next time of 9 already refuses the work, while 10 allows it.
            ok = timers.HaveKey(targetID) && timers.GetNextTime(targetID) > 9;
            break;
        case Check::TimesAbove0:
            ok = timers.HaveKey(targetID) && timers.GetTimes(targetID) > 0;
            break;
        case Check::NextTimeDone:
            ok = timers.HaveKey(targetID) && timers.GetNextTime(targetID) <= 0;
            break;
        case Check::TimerExists:
            ok = timers.HaveKey(targetID);
            break;
        case Check::Animals:
            ok = !KoroGame::AnimalModule::Instance().FindAnimals(targetID).empty();
            break;
    }
    // Nothing to do is no error: the pig shows a question mark, sends no work report and still
    // goes through the closing idle and Leave.
    if (!ok) {
        engine::Log::Info("Pig " + std::to_string(roleID) + ": nothing to do at " + std::to_string(targetID) +
                          " (" + w.animation + "); it goes home");
        QuestionMark();
    } else {
        if (w.mark) (this->*w.mark)();
        PlayAnimation(w.animation);
        if (w.resetDir) dir = Dire::Null;
        // First beat after 0.5 s, then one each second until the cancel below. A play time of 3 s
        // gives beats at 0.5, 1.5 and 2.5.
        if (!w.sound.empty()) StartSound(w.sound, w.soundID, w.soundScene, kPause, 1);
        if (w.onceSound) PlaySoundOn(*w.onceSound, w.soundScene);
        if (w.finishSpeak) PigSpeak(SpeakType::finshWork);
        co_await engine::WaitSeconds{PlayTime()};
        // The repeating call is not part of this routine; without the cancel it would go on during
        // the way home.
        if (!w.sound.empty()) CancelInvoke(w.sound);
        if (w.reports) Report(w.report);
    }
    idle();
    co_await engine::WaitSeconds{kPause};
    Leave();
}

engine::Routine Pig::Watering_Farm() {
    PlotWork w{.check = Check::NextTimeAbove9, .animation = "Watering", .report = NoticeEnum::LISTENFEED};
    co_await DoPlotWork(std::move(w));
}

engine::Routine Pig::Harvest_Farm() {
    PlotWork w{.closeHarvestButton = true,
               .check = Check::TimesAbove0,
               .mark = &Pig::MoodMark,
               .animation = "Harvest_Farm",
               .sound = "Sound_HarvestCrop",
               .soundID = KoroFramework::Sound::harvestCrop,
               .soundScene = Scene::planting,
               .finishSpeak = true,
               .report = NoticeEnum::LISTENHARVEST};
    co_await DoPlotWork(std::move(w));
}

engine::Routine Pig::Harvest_Fish() {
    PlotWork w{.idleUp = false,
               .closeHarvestButton = true,
               .check = Check::NextTimeDone,
               .mark = &Pig::MoodMark,
               .animation = "Harvest_Fish",
               .sound = "Sound_HarvestFish",
               .soundID = KoroFramework::Sound::harvestFish,
               .soundScene = Scene::fishFarming,
               .finishSpeak = true,
               .report = NoticeEnum::LISTENHARVEST};
    co_await DoPlotWork(std::move(w));
}

engine::Routine Pig::FeedFish() {
    // 0: feeding with the mood mark; 1 and 2: music with the sing mark.
    const int draw = engine::Random::Range(0, 3);
    PlotWork w{.idleUp = false,
               .check = Check::NextTimeAbove9,
               .mark = draw == 0 ? &Pig::MoodMark : &Pig::SingMark,
               .animation = kFeedFish[draw],
               .report = NoticeEnum::LISTENFEED};
    co_await DoPlotWork(std::move(w));
}

engine::Routine Pig::RunLand_Farm() {
    PlotWork w{.check = Check::TimerExists,
               .mark = &Pig::MoodMark,
               .animation = "Seed",
               .resetDir = true,
               .report = NoticeEnum::LISTENRUN};
    co_await DoPlotWork(std::move(w));
}

engine::Routine Pig::RunLand_Fish() {
    PlotWork w{.idleUp = false,
               .check = Check::TimerExists,
               .mark = &Pig::MoodMark,
               .animation = "PutFish",
               .soundScene = Scene::fishFarming,
               .onceSound = KoroFramework::Sound::putFish,
               .report = NoticeEnum::LISTENRUN};
    co_await DoPlotWork(std::move(w));
}

engine::Routine Pig::Harvest_Fertilizer() {
    // The one plot work without a check, so it is never refused at the plot. It borrows the farm
    // harvest's animation but not its sound.
    PlotWork w{.mark = &Pig::MoodMark, .animation = "Harvest_Farm", .report = NoticeEnum::LISTENHARVEST};
    co_await DoPlotWork(std::move(w));
}

engine::Routine Pig::Reached_Zoo() {
    PlotWork w{.check = Check::Animals,
               .mark = &Pig::MoodMark,
               .animation = kZooWork[engine::Random::Range(0, 3)],
               .reports = false};
    co_await DoPlotWork(std::move(w));
}

engine::Routine Pig::Recorded() {
    // The side faces the target: up when it lies higher than the body.
    const float bodyY = body ? body->transform().Position().y : transform().Position().y;
    dir = target.y > bodyY ? Dire::Up : Dire::Down;
    const bool up = dir == Dire::Up;
    PlotWork w{.idleUp = up,
               .check = Check::NextTimeAbove9,
               .mark = &Pig::IdeaMark,
               .animation = up ? "WriteUp" : "WriteDown",
               .report = NoticeEnum::LISTENFEED};
    co_await DoPlotWork(std::move(w));
}

// Plays the steps one after another, with a mood mark at each, then leaves. The vector is taken by
// value so that its strings stay alive in the coroutine's frame over all the waits.
engine::Routine Pig::Leisure(std::vector<std::string> steps) {
    WalkingRoleModule::Instance().AddWalkingRole(roleID);
    for (const std::string& step : steps) {
        MoodMark();
        co_await PlayAndWait(step);
    }
    Leave();
}

engine::Routine Pig::Reached_Scroll() {
    WalkingRoleModule::Instance().AddWalkingRole(roleID);
    // Four equally likely ways to rest. The two that sit down finish with SitUp, so the pig is up
    // again before Leave sends it walking.
    switch (engine::Random::Range(0, 4)) {
        case 0:
            MoodMark();
            co_await PlayAndWait("IdleDown");
            break;
        case 1:
            co_await PlayAndWait("Sit");
            MoodMark();
            co_await PlayAndWait(engine::Random::Value01() > 0.5f ? "SitEat" : "SitDrink");
            co_await PlayAndWait("SitUp");
            break;
        case 2: {
            // dir can be Null when the pig arrived before a side was chosen; it then crouches
            // facing down.
            const char* side = DirName(dir);
            MoodMark();
            co_await PlayAndWait(std::string("Crouch") + (side ? side : "Down"));
            break;
        }
        default:
            co_await PlayAndWait("Sit");
            MoodMark();
            co_await PlayAndWait("ReadBook");
            co_await PlayAndWait("SitUp");
    }
    Leave();
}

engine::Routine Pig::Reached_Swim() {
    std::vector<std::string> steps{kSwims[engine::Random::Range(0, 3)]};
    co_await Leisure(std::move(steps));
}

engine::Routine Pig::Reached_Sleep() {
    std::vector<std::string> steps{"Sleep", "SleepAwake"};
    co_await Leisure(std::move(steps));
}

engine::Routine Pig::Reached_CatchBug() {
    WalkingRoleModule::Instance().AddWalkingRole(roleID);
    // Without a side there is no animation to name, so the pig leaves at once.
    if (const char* side = DirName(dir)) {
        ExclamationMark();
        co_await PlayAndWait(std::string("CatchBug") + side);
    }
    Leave();
}

engine::Routine Pig::Reached_SitChair() {
    std::vector<std::string> steps{"SitChair", "SitChairUp"};
    co_await Leisure(std::move(steps));
}

engine::Routine Pig::Lumbering(bool right) {
    const std::string side = right ? "Right" : "Left";
    co_await PlayAndWait("LumberingIdle" + side);
    NoticeTool::RegisterNotice(NoticeEnum::LUMBERINGBACK, NoticeCall(this, &Pig::LumberingBack));
    MoodMark();
    PlayAnimation("LumberingCut" + side);
    // The strokes sound 0.65, 1.95 and 3.25 s after this call, and so on until the sound is
    // cancelled by its name.
    StartSound("Sound_Lumbering", KoroFramework::Sound::cutTree, Scene::lumbering, 0.65, 1.3);
    Report(NoticeEnum::SHAKETREE);
    dir = Dire::Null;
    // The left side ends here; only the right waits and reports CUTTREE, so a tree with a pig on
    // each side sends it once. For both, the cutting sound goes on until LumberingBack cancels it.
    if (!right) co_return;
    co_await engine::WaitSeconds{PlayTime()};
    Report(NoticeEnum::CUTTREE);
}

engine::Routine Pig::Reached_LumberingRight() {
    co_await Lumbering(true);
}
engine::Routine Pig::Reached_LumberingLeft() {
    co_await Lumbering(false);
}

void Pig::LumberingBack(NoticeEnum, engine::Args& args) {
    if (engine::Arg<int>(args, 0) != targetID) return;
    const engine::Vec3 warehouse = PointArg(args, 1);
    CancelInvoke("Sound_Lumbering");
    // Saved before SetTarget below overwrites start with the tree; Reached_LumberingBack needs it
    // for the last leg.
    lumberingHome = start;
    StopAllRoutines();
    // StopAllRoutines also ends a Trip before it can clear isStop, and Update would then return
    // early for good.
    isStop = false;
    transform().SetRotation(0);
    Report(NoticeEnum::STOPSHAKETREE);
    SetTarget(roleID, target, warehouse, RequestRoleType::lumbring_Back);
}

engine::Routine Pig::Reached_LumberingBack() {
    dir = Dire::Null;
    co_await engine::WaitSeconds{0.2};
    PlayAnimation("LumberingPutWood");
    PlaySoundOn(KoroFramework::Sound::putWood, Scene::lumbering);
    co_await engine::WaitSeconds{PlayTime()};
    co_await engine::WaitSeconds{0.3};
    // GoHome would lead back to the tree, where this leg began, so the saved home is used instead.
    // As there, the role is removed after SetTarget has entered it.
    SetTarget(roleID, target, lumberingHome, RequestRoleType::onlyGO);
    WalkingRoleModule::Instance().RemoveWalkingRole(roleID);
}

engine::Routine Pig::Mining(bool up) {
    // Taken out for the idle pause and put back once the digging runs, so a cart notice cannot cut
    // in before the work has begun.
    NoticeTool::UnRegisterNotice(NoticeEnum::GOTOMINECAR, NoticeCall(this, &Pig::GoToMineCar));
    PlayAnimation(up ? "IdleUp" : "IdleDown");
    co_await engine::WaitSeconds{kPause};
    MoodMark();
    PlayAnimation(up ? "MiningUp" : "MiningDown");
    StartSound("Sound_Mining", KoroFramework::Sound::digMine, Scene::mining, 0.5, 1);
    NoticeTool::RegisterNotice(NoticeEnum::GOTOMINECAR, NoticeCall(this, &Pig::GoToMineCar));
    dir = Dire::Null;
    co_await engine::WaitSeconds{PlayTime()};
    // Sends the two ids that GoToMineCar compares. The digging sound outlasts this routine and
    // goes on until GoToMineCar cancels it.
    NoticeTool::Broadcast(NoticeEnum::DIGMINE, engine::Args{targetID, roleID});
}

engine::Routine Pig::Reached_MiningUp() {
    co_await Mining(true);
}
engine::Routine Pig::Reached_MiningDown() {
    co_await Mining(false);
}

void Pig::GoToMineCar(NoticeEnum, engine::Args& args) {
    // Both ids must match, so of several pigs at one mine only the named one walks to the cart.
    if (engine::Arg<int>(args, 0) != targetID || engine::Arg<int>(args, 1) != roleID) return;
    const engine::Vec3 cart = PointArg(args, 2);
    CancelInvoke("Sound_Mining");
    // Kept because the next legs overwrite both fields: the digging place for a rest, the starting
    // point for the way home.
    miningRestPos = target;
    miningHome = start;
    StopAllRoutines();
    isStop = false;
    SetTarget(roleID, target, cart, RequestRoleType::goToMineCar);
}

engine::Routine Pig::Reached_GoToMineCar() {
    dir = Dire::Null;
    co_await engine::WaitSeconds{0.2};
    co_await PlayAndWait("MiningPutMine");
    Report(NoticeEnum::PUTMINE);
    // A next time of 0 or less sends the pig home; anything above sends it back to its digging
    // place to rest.
    if (KoroGame::TimerModule::Instance().GetNextTime(targetID) <= 0) {
        SetTarget(roleID, target, miningHome, RequestRoleType::onlyGO);
        WalkingRoleModule::Instance().RemoveWalkingRole(roleID);
    } else {
        SetTarget(roleID, target, miningRestPos, RequestRoleType::rest);
    }
}

// Ends without a new target, so the pig sleeps on until the next SetTarget.
engine::Routine Pig::Reached_MiningRest() {
    co_await engine::WaitSeconds{kPause};
    PlayAnimation("Sleep");
    MoodMark();
}

// Shared by the three trade stops: ten seconds at the target, the report, then the object is
// destroyed with no walk home. What follows is up to the listeners of the notice.
engine::Routine Pig::TradeLeg(NoticeEnum notice) {
    co_await engine::WaitSeconds{kTradeWait};
    Report(notice);
    dir = Dire::Null;
    engine::GameObject::Destroy(&gameObject());  // at the end of the frame
}

engine::Routine Pig::Reached_TradeStart() {
    co_await TradeLeg(NoticeEnum::TRADEOUT);
}
engine::Routine Pig::Reached_TradeOut() {
    co_await TradeLeg(NoticeEnum::TRADEIN);
}
engine::Routine Pig::Reached_TradeIn() {
    co_await TradeLeg(NoticeEnum::TRADEEND);
}

// A pig at work is not interrupted: it only gets isRemoved, and Leave later picks the forced way
// home. The max form also drops the walking role at once.
void Pig::Removed(engine::Args& args, bool max) {
    if (engine::Arg<int>(args, 0) != roleID) return;
    isRemoved = true;
    if (type == RequestRoleType::onlyGO && !reached) {
        dir = Dire::Null;
        SetTarget(roleID, target, start, RequestRoleType::RemovePig);
    }
    if (max) WalkingRoleModule::Instance().RemoveWalkingRole(roleID);
}

void Pig::RemovePigInScenes(NoticeEnum, engine::Args& args) {
    Removed(args, false);
}
void Pig::RemovePigInScenesMax(NoticeEnum, engine::Args& args) {
    Removed(args, true);
}

void Pig::RegisterComponent() {
    RegisterRequestRoleTypeNames();
    using C = Pig;
    engine::ComponentRegistry::Register<C>(
        "Pig",
        {engine::Field<C>("anim", &C::anim), engine::Field<C>("markAnim", &C::markAnim),
         engine::Field<C>("body", &C::body), engine::Field<C>("pigDetailButton", &C::pigDetailButton),
         engine::Field<C>("pigDialog", &C::pigDialog), engine::Field<C>("roleNameText", &C::roleNameText),
         engine::Field<C>("canRunType", &C::canRunType)});
}
