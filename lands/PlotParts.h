#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/BagType.h"
#include "tables/PPData.h"

// Small pieces every plot of the lands uses: the looks it switches between, a guarded show/hide,
// the work formulas, the coin purchase with its confirmation and the per-second tick.
namespace PlotParts {

using Objects = std::vector<engine::Ref<engine::GameObject>>;

inline constexpr int kBuildSeconds = 5;
inline constexpr const char* kHarvestEffect = "Prefabs/Element/GetHarvestEffect";
inline constexpr const char* kCompleteEffect = "Prefabs/Effect/buildingCompleteEffect";

// PLAYSOUND [id].
void Sound(int id);

// Shows or hides the object; nothing for a missing one.
inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
template <typename C>
void Show(const engine::Ref<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
inline void Show(const Objects& objects, bool shown) {
    for (const auto& o : objects)
        Show(o, shown);
}
// Whether the object is there and active in its hierarchy.
template <typename R>
bool Shown(const R& ref) {
    if (!ref) return false;
    if constexpr (std::is_same_v<R, engine::Ref<engine::GameObject>>)
        return ref->ActiveInHierarchy();
    else
        return ref->gameObject().ActiveInHierarchy();
}

// The four looks of a plot, in the order of the life cycle.
enum class Look { lock = 0, building = 1, idle = 2, run = 3 };

// Hides the object lists of the other looks, then shows the list of `look`.
inline void ShowLook(const Objects& lock, const Objects& building, const Objects& idle, const Objects& run,
                     Look look) {
    const Objects* looks[] = {&lock, &building, &idle, &run};
    for (int i = 0; i < 4; ++i)
        if (i != static_cast<int>(look)) Show(*looks[i], false);
    Show(*looks[static_cast<int>(look)], true);
}

// A work time: `t` seconds times `factor` (a factor below 0.05 becomes 0.05 and logs "触发最高加成"),
// rounded half away from zero, at least `minimum`; `logFormat` gets the time, the factor and the
// result as {0}, {1} and {2}.
int FinalTime(int t, float factor, int minimum, const std::string& logFormat);
// An output: `n` times `gain`, rounded half away from zero; logged the same way.
int FinalCount(int n, float gain, const std::string& logFormat);

// The coin purchase of a plot: the confirmation with the text of "解锁" ({0} the price, {1} the
// coin's name); on confirmation PayModule::PayCoin, and `paid` runs only when it took the coins.
void AskToBuy(int price, std::function<void(bool paid)> after);

// Entry 0 of the SlotData row's UnlockCost, 0 without a row or a price.
int UnlockPrice(int slotID);
// Entry 0 of the LandAndSlotData row's CorrespondingID (the plot's work place), 0 without one.
int WorkPlaceOf(int landID);
// Pig `index` (from 0) of those working at the work place, 0 when there is none.
int Pig(int workPlaceID, int index);
// The first pig working at the work place, 0 when none works there.
int FirstPig(int workPlaceID);

// Replaces the button's listeners by `fn` (a missing button is skipped).
void Rebind(const engine::Ref<engine::Button>& button, std::function<void()> fn);

// The same for the button on the object (nothing when it has none).
void Rebind(const engine::Ref<engine::GameObject>& object, std::function<void()> fn);

// Whether a tap on a map object counts now (no pinch zoom in progress).
bool CanTapMap();

// A copy of the effect template placed at the object's position, with no parent; destroyed after
// `seconds`.
void PlaceEffect(const std::string& templatePath, const engine::Ref<engine::GameObject>& at,
                 double seconds = 2);

// The plot's build countdown: the seconds left into `text`; true (with the timer deleted) once the
// time is up.
bool BuildTick(int plotID, const engine::Ref<engine::Text>& text);

// The start button of a plot: with too little stamina for `job` the "精力不足" message with the
// coffee offer (sound 11 and the coffee bag for the pig), else the bag page `bag` for the plot.
void OfferWork(int pig, PPData::PPEnum job, BagType bag, int plotID);
// The detail button: sound 3, and the detail window while the plot has a timer.
void ShowDetail(int plotID);
// The level-1 fertilizer and fodder that the bag offers even when none is held: applied without
// one in stock they cost nothing.
inline constexpr int kFreeFertilizerID = 19001;
inline constexpr int kFreeFodderID = 19007;

// Whether a batch of `itemID` (a row of `kind`) can start on the plot now, with `extraID` (a
// fertilizer or fodder, 0 for none) in stock or the free one `freeID`; a refusal is logged with
// `where` and charges nothing. An extra that is neither is dropped (set to 0).
bool CanStart(int plotID, int itemID, const std::string& kind, int& extraID, int freeID,
              const std::string& where);
// The purchase of a locked plot: the confirmation and payment, then a 5 s build timer and `done`
// (also when `always` and the payment was refused). A plot bought already charges nothing.
void BuyPlot(int plotID, bool sound, bool always, std::function<void()> done);
// What every plot announces when it opens: the completion effect at `fence`, UPDATEBUILDING and
// UNLOCKBUILDBUTTON [plot id].
void AnnounceUnlock(int plotID, const engine::Ref<engine::GameObject>& fence);

// Whether a notice's first argument names the plot `id`.
inline bool IsFor(const engine::Args& args, int id) {
    return !args.empty() && engine::Arg<int>(args, 0) == id;
}

// Starts (on) or stops the per-second tick (RUN) `run` of a plot that ticks only in some of its
// states, and keeps that in `listening`, from which the plot's OnEnable takes the tick up again
// after a deactivation. With `afresh`, a tick that runs already is registered anew (and so comes
// first again, as the latest listener of RUN).
template <typename C>
void ListenToRun(C* self, void (C::*run)(NoticeEnum, engine::Args&), bool& listening, bool on,
                 bool afresh = false) {
    listening = on;
    const KoroFramework::NoticeCall call(self, run);
    if (!on || afresh) KoroFramework::NoticeTool::UnRegisterNotice(NoticeEnum::RUN, call);
    if (on) KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::RUN, call);
}

// Registers (on) or unregisters each (notice, handler) pair for `self`.
template <typename C>
void Listen(C* self, bool on,
            std::initializer_list<std::pair<NoticeEnum, void (C::*)(NoticeEnum, engine::Args&)>> list) {
    for (const auto& [id, handler] : list) {
        if (on)
            KoroFramework::NoticeTool::RegisterNotice(id, KoroFramework::NoticeCall(self, handler));
        else
            KoroFramework::NoticeTool::UnRegisterNotice(id, KoroFramework::NoticeCall(self, handler));
    }
}

}  // namespace PlotParts
