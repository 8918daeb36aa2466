#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/AdReason.h"
#include "state/SlotType.h"

// The steps the three map expansions (farm covers, fish bridges, zoo covers) share: an
// expansion is open when SlotModule holds its slot and under construction while TimerModule
// holds a timer under the same id.
namespace ExpansionParts {

// Entry k - 1 of the list (expansion k), none outside it.
template <typename T>
engine::Ref<T> At(const std::vector<engine::Ref<T>>& list, int k) {
    return k >= 1 && k <= static_cast<int>(list.size()) ? list[k - 1] : engine::Ref<T>();
}
// Binds the build button (a button on each object) and the speed-up button of every expansion.
void Bind(const std::vector<engine::Ref<engine::GameObject>>& buildButtons,
          const std::vector<engine::Ref<engine::Button>>& adButtons, std::function<void(int k)> build,
          std::function<void(int k)> speedUp);

// Entry 0 of the slot's SlotData UnlockCost: the coins the confirmation shows and the build takes.
int BuildCost(int slotID);
// The confirmation, the payment and the construction timer of `seconds`; `built` runs once the
// timer is added. A second build while one runs or after the opening charges nothing.
void AskToBuild(int slotID, int seconds, std::function<void()> built);
// One construction tick: the countdown into `text`; true (with the timer deleted) when the time
// is up and the expansion opens now.
bool Tick(int slotID, const engine::Ref<engine::Text>& text);
// Records the expansion as open: the slot of the type.
void Open(int slotID, SlotType type);
// Opens the walkable part of every open expansion (entry i of `parts` for slot i); the graph
// takes them in at its next rescan.
void OpenParts(const std::vector<std::string>& parts, std::initializer_list<int> slotIDs);
// The speed-up dialog of the construction under `slotID`: sound 3, then UI_ADCommon with the ad
// callback (a watched ad moves the timer on) and the diamond callback (it finishes the timer).
// An ad that reports failure changes nothing.
void SpeedUp(int slotID, AdReason reason);
// The same with the expansion's own callbacks.
void SpeedUp(int slotID, AdReason reason, AdCallback ad, std::function<void()> diamonds);
// The callbacks: a watched ad moves the timer under `slotID` on (nothing on failure); paying
// diamonds finishes it. The next tick shows the result.
void AdEvent(int slotID, bool success);
void DiamondEvent(int slotID);
// The speed-up dialog of expansion k of `cover`: its AdEventOf(k, reason, success) and
// DiamondEventOf(k) take the dialog's answers to the expansion's own callbacks. The dialog may
// outlive the map object; then the answers act on the slot directly.
template <class Cover>
void SpeedUpExpansion(Cover& cover, int k, AdReason reason) {
    const engine::Ref<Cover> self(&cover);
    const int slotID = cover.SlotOf(k);
    SpeedUp(
        slotID, reason,
        [self, k, slotID](AdReason answer, bool success) {
            if (Cover* c = self.Get())
                c->AdEventOf(k, answer, success);
            else
                AdEvent(slotID, success);
        },
        [self, k, slotID] {
            if (Cover* c = self.Get())
                c->DiamondEventOf(k);
            else
                DiamondEvent(slotID);
        });
}

// The looks of covered expansions built in order (farm and zoo): entry k - 1 of each list is
// expansion k.
struct CoverLooks {
    const std::vector<engine::Ref<engine::GameObject>>& cover;
    const std::vector<engine::Ref<engine::GameObject>>& button;
    const std::vector<engine::Ref<engine::GameObject>>& build;
    const std::vector<engine::Ref<engine::GameObject>>& hammer;
};
// Sets the looks of expansions offered strictly in order: the open ones complete; the first one
// not open under construction while its timer runs (the later ones left as they are), else its
// offer alone shown and it and the later ones empty, each hammer shown at `perSign` x k plots of
// `plotType`. Returns the expansion under construction, 0 for none.
int InOrder(const std::vector<int>& slotIDs, const CoverLooks& looks, int perSign, SlotType plotType);
// The number of the highest open expansion, 0 for none.
int OpenCount(const std::vector<int>& slotIDs);

}  // namespace ExpansionParts
