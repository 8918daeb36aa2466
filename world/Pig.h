#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/NoticeEnum.h"
#include "framework/Sound.h"
#include "state/SpeakModule.h"
#include "world/GameScenesManager.h"
#include "world/NavArrival.h"
#include "world/RequestRoleType.h"

class PigAnimationData;
class PigDialog;
namespace engine {
class Animator;
class Button;
class NavMover;
class Text;
}  // namespace engine

// The figure of one pig walking on a map: sent from a start point to a target with a
// RequestRoleType, it walks there with the object's NavMover, picks its walking animation by its
// direction of travel (a trigger only when the direction changes), may break into a run after
// runCountDefault straight frames and stumble, shows marks and speech bubbles, runs the routine
// of its type on arrival and walks back to where it came from, where it vanishes. It is never
// the pig's saved record: the only shared state it touches is WalkingRoleModule's walking set.
//
// A map controller makes one from kTemplate under GameScenesManager's pig parent (Instantiate)
// and calls SetTarget or SetTarget_2 in the same frame; one that still has a live pig of that
// role calls them on it again instead.
//
// Reports of the routines (argument [0] is always targetID): CLOSEHARVESTBUTTON at a harvest's
// arrival, LISTENHARVEST, LISTENFEED, LISTENRUN after the work; the trips send SHAKETREE,
// CUTTREE, STOPSHAKETREE, DIGMINE [targetID, roleID], PUTMINE and TRADEOUT/TRADEIN/TRADEEND.
// Sounds go out as PLAYSOUND only while the map of the work is the current map.
//
// Bad input never stops a pig: an animation name without a PigAnimationData row is logged and
// its waits last kDefaultPlayTime; a pig that has no path to its target is logged and vanishes
// as on its way home; a report for a plot whose timer is gone is not sent (the question mark).
class Pig : public engine::Component {
  public:
    enum class Dire : int { Null = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    static constexpr std::string_view kTemplate = "Prefabs/role/Pig";

    // Template fields.
    engine::Ref<engine::Animator> anim;           // the body's animator (triggers by name)
    engine::Ref<engine::Animator> markAnim;       // the mark above the head
    engine::Ref<engine::GameObject> body;         // holds the body's picture
    engine::Ref<engine::Button> pigDetailButton;  // tapping the pig
    engine::Ref<engine::GameObject> pigDialog;    // the speech bubble, carrying a PigDialog
    engine::Ref<engine::Text> roleNameText;       // name label
    std::vector<RequestRoleType> canRunType;      // types that may run and stumble

    // The animation now playing; its PlayTime times the waits of the routines.
    std::shared_ptr<const PigAnimationData> pigAnim;
    engine::Vec3 start, target;
    engine::Vec3 lumberingHome, miningHome, miningRestPos;
    int targetID = 0;
    static constexpr float minDistance = 0.01f;
    bool reached = false;
    int roleID = 0;
    RequestRoleType type = RequestRoleType::None;
    float speedStart = 0;
    int runCountDefault = 0;
    int runCount = 0;
    bool isRun = false;
    bool isRemoved = false;
    bool isStop = false;
    Dire dir = Dire::Null;

    // The object made from kTemplate at `at` (no rotation) under `parent` (GameScenesManager's
    // pig parent when null and the manager is there); empty, logged, when the template is
    // missing or has no Pig.
    static engine::Ref<Pig> Instantiate(engine::Vec3 at, engine::GameObject* parent = nullptr);

    // Sends the pig from s to t with the type (the steps are in Pig.cpp).
    void SetTarget(int roleID, engine::Vec3 s, engine::Vec3 t, RequestRoleType type);
    // Work at a plot, land or building: SetTarget, then targetID, the exclamation mark and, 1 s
    // later, a startWork bubble.
    void SetTarget_2(int roleID, engine::Vec3 s, engine::Vec3 t, int targetID, RequestRoleType type);
    // Keeps the row as pigAnim and fires its trigger on anim; a name without a row is logged
    // and keeps a stand-in row of kDefaultPlayTime that fires nothing.
    void PlayAnimation(const std::string& animationName);
    // Back to the start, vanishing there: onlyGO, and off the walking set.
    void GoHome();
    // The forced way home after a removal: RemovePig, 0.1 faster.
    void GoHome_Forced();
    void PigSpeak(SpeakType speakType);

    void ExclamationMark();
    void QuestionMark();
    void StayMark();
    void Stay1Mark();
    void IdeaMark();
    void MoodMark();
    void SingMark();
    void RandomMark();
    void Excessive_Up();
    void Excessive_Down();
    void ChangeRunCountDefault();

    // The arrival: starts the routine of `type` (once per SetTarget; the frame step calls it).
    void OnTargetReached();
    // The routine now running for the arrival (stopped by a new leg of a trip).
    engine::RoutineId WorkRoutine() const { return work_; }
    // The PlayTime of pigAnim (kDefaultPlayTime without a row).
    float PlayTime() const;

    // Work routines, by RequestRoleType.
    engine::Routine Watering_Farm();
    engine::Routine Harvest_Farm();
    engine::Routine Harvest_Fish();
    engine::Routine FeedFish();
    engine::Routine RunLand_Farm();
    engine::Routine RunLand_Fish();
    engine::Routine Harvest_Fertilizer();
    engine::Routine Reached_Zoo();
    engine::Routine Recorded();
    // Leisure routines.
    engine::Routine Reached_Scroll();
    engine::Routine Reached_Swim();
    engine::Routine Reached_Sleep();
    engine::Routine Reached_CatchBug();
    engine::Routine Reached_SitChair();
    // Lumbering, mining and trade legs.
    engine::Routine Reached_LumberingRight();
    engine::Routine Reached_LumberingLeft();
    engine::Routine Reached_LumberingBack();
    engine::Routine Reached_MiningUp();
    engine::Routine Reached_MiningDown();
    engine::Routine Reached_GoToMineCar();
    engine::Routine Reached_MiningRest();
    engine::Routine Reached_TradeStart();
    engine::Routine Reached_TradeOut();
    engine::Routine Reached_TradeIn();
    // The end of the way home: IdleUp, 0.5 s, off the walking set, destroyed.
    engine::Routine Reached();
    // A stumble: stands for the stumble's PlayTime, then walks on at speedStart.
    engine::Routine Trip();

    // Notice handlers (only the pig whose role id, or land id, is in the arguments reacts).
    // LUMBERINGBACK [land id, warehouse point], GOTOMINECAR [land id, role id, unloading point];
    // a point is an engine::Vec3 or an engine::Vec2.
    void RemovePigInScenes(NoticeEnum id, engine::Args& args);
    void RemovePigInScenesMax(NoticeEnum id, engine::Args& args);
    void LumberingBack(NoticeEnum id, engine::Args& args);
    void GoToMineCar(NoticeEnum id, engine::Args& args);

    // Seconds a routine waits for an animation that has no PigAnimationData row.
    static constexpr float kDefaultPlayTime = 1.0f;

    // The walking direction for the mover's direction of travel: vertical first, components
    // within (-0.02, 0.02) choose nothing (Null).
    static Dire DirectionOf(engine::Vec2 d);

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    struct PlotWork;
    engine::Routine DoPlotWork(PlotWork work);
    // Marked walking; each step with the mood mark, for its PlayTime; then home.
    engine::Routine Leisure(std::vector<std::string> steps);
    engine::Routine Lumbering(bool right);
    engine::Routine Mining(bool up);
    engine::Routine TradeLeg(NoticeEnum notice);
    engine::Routine PlayAndWait(std::string animationName);
    engine::Routine Wait(double seconds);

    void ChooseDirection(engine::Vec2 d);
    void Run();
    void Leave();  // GoHome, or GoHome_Forced once removed
    void Report(NoticeEnum notice);
    void Fire(engine::Animator* animator, const std::string& trigger);
    // A repeating sound under `name`, heard only while the map `scene` is the current one.
    void StartSound(std::string_view name, KoroFramework::Sound sound, GameScenesManager::Scene scene,
                    double delay, double period);
    // The sound, now, when the map `scene` is the current one.
    static void PlaySoundOn(KoroFramework::Sound sound, GameScenesManager::Scene scene);
    void StopSounds();
    void Removed(engine::Args& args, bool max);
    engine::NavMover* Mover();

    NavArrival arrival_;
    engine::Ref<engine::NavMover> mover_;  // the object's, looked up once
    bool hasTarget_ = false;
    engine::RoutineId work_;
    engine::Ref<PigDialog> dialog_;
};
