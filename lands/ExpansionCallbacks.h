#pragma once
#include "lands/ExpansionParts.h"
#include "state/AdReason.h"

// The named callbacks of the speed-up dialog of an expansion map object with `Count` (2 or 3)
// expansions, written once for the farm covers, the fish bridges and the zoo covers: AdEventk and
// DiamondEventk act on the slot of expansion k (the object's SlotOf(k)); AdEventOf(k, ...) and
// DiamondEventOf(k) pick the callback of expansion k, the last one for a k outside 1..Count.
template <class Cover, int Count>
class ExpansionCallbacks {
    static_assert(Count == 2 || Count == 3, "an expansion map object has two or three expansions");

  public:
    void AdEvent1(AdReason, bool success) { Ad(1, success); }
    void AdEvent2(AdReason, bool success) { Ad(2, success); }
    void AdEvent3(AdReason, bool success) requires(Count >= 3) { Ad(3, success); }
    void DiamondEvent1() { Diamonds(1); }
    void DiamondEvent2() { Diamonds(2); }
    void DiamondEvent3() requires(Count >= 3) { Diamonds(3); }
    void AdEventOf(int k, AdReason, bool success) { Ad(Which(k), success); }
    void DiamondEventOf(int k) { Diamonds(Which(k)); }

  private:
    static int Which(int k) { return k >= 1 && k <= Count ? k : Count; }
    int Slot(int k) const { return static_cast<const Cover&>(*this).SlotOf(k); }
    void Ad(int k, bool success) const { ExpansionParts::AdEvent(Slot(k), success); }
    void Diamonds(int k) const { ExpansionParts::DiamondEvent(Slot(k)); }
};
