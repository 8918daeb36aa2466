#pragma once
#include <span>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/FrameData.h"

// What the timed-build buildings and their make boxes share.
namespace FactoryParts {

// FRAME_ADD [window, building id].
void OpenPanel(FrameData::FrameEnum window, int buildingID);
// Whether TimerModule holds a timer under any of the ids.
bool AnyRunning(std::span<const int> ids);

// The countdown of the timer under `key`: its seconds left into `text` and 1 - left / its seconds
// per cycle into `slider`. Returns the seconds left, or -1 without a timer (nothing is touched).
int Countdown(int key, const engine::Ref<engine::Text>& text, const engine::Ref<engine::Slider>& slider);

// The boxes of a panel for a building at `level`: every box hidden, then boxes 0 to level / 2
// shown, each handed to `init` with its component T.
template <typename T, typename F>
void ShowBoxes(const std::vector<engine::Ref<engine::GameObject>>& boxes, int level, F init) {
    for (const auto& box : boxes)
        if (box) box->SetActive(false);
    for (int i = 0; i <= level / 2 && i < static_cast<int>(boxes.size()); ++i) {
        if (!boxes[i]) continue;
        boxes[i]->SetActive(true);
        if (auto* box = boxes[i]->GetComponent<T>()) init(*box);
    }
}

}  // namespace FactoryParts
