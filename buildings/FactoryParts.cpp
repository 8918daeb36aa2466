/*
 * Opens panels, looks up running timers and draws one timer's countdown for the factory buildings
 * and their boxes, keeping no state of its own.
 */
#include "buildings/FactoryParts.h"

#include "framework/OpenWindow.h"
#include "state/MyTool.h"
#include "state/TimerModule.h"

namespace FactoryParts {

void OpenPanel(FrameData::FrameEnum window, int buildingID) {
    KoroFramework::OpenWindow(window, buildingID);
}

bool AnyRunning(std::span<const int> ids) {
    for (int id : ids)
        if (KoroGame::TimerModule::Instance().HaveKey(id)) return true;
    return false;
}

int Countdown(int key, const engine::Ref<engine::Text>& text, const engine::Ref<engine::Slider>& slider) {
    auto& timers = KoroGame::TimerModule::Instance();
    const auto* timer = timers.GetTimerData(key);
    if (!timer) return -1;
    const int left = timers.GetNextTime(key);
    if (text) text->SetText(MyTool::TimeFormat(left));
    // A timeNeed of 0 would divide by zero, so the slider then keeps its value. With 30 of 120
    // seconds left it is set to 0.75.
    if (slider && timer->timeNeed > 0)
        slider->SetValue(1.0f - static_cast<float>(left) / static_cast<float>(timer->timeNeed));
    return left;
}

}  // namespace FactoryParts
