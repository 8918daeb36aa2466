#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Math.h"
#include "engine/Presenter.h"

namespace snout::test {

// Drives the UI of the current engine as a player would: pointer events at screen points (y up,
// virtual pixels) and presses of buttons found by object path. Fed events take effect in the next
// frame's input phase; the helpers that step frames say so.
class UiDriver {
  public:
    explicit UiDriver(engine::HeadlessPresenter& presenter) : presenter_(presenter) {}

    void PointerDown(engine::Vec2 screen, int id = 0);
    void PointerMove(engine::Vec2 screen, int id = 0);
    void PointerUp(engine::Vec2 screen, int id = 0);
    // Down and up at one point, then one frame.
    void Tap(engine::Vec2 screen, int id = 0);
    // Down at `from`, `steps` moves towards `to` (one frame each), up at `to`, one frame.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5, int id = 0);

    // "Press the button at this object path": the object ("Root/Child/...") must exist, be active,
    // carry an interactable widget that takes clicks, and be the top-most raycast target at its
    // centre (nothing covering it); then it is tapped there and one frame runs. The failure says
    // which of these did not hold.
    ::testing::AssertionResult PressButton(const std::string& path);

  private:
    engine::HeadlessPresenter& presenter_;
};

}  // namespace snout::test
