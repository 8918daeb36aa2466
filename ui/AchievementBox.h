#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One row of the achievement list: the achievement's description, its counter against the
// target ("3/10"), and one look per state (open, reached with the reward waiting, rewarded), of
// which only the current state's shows. The claim button sits in the look of the reached state.
//
// A claim is taken only when the achievement store accepts it (the achievement is reached and
// not yet rewarded); then the reward is granted with its reward window, and UPDATEACHIEVEMENTUI
// rebuilds the list, where the claimed row moves to the end. A refused claim grants nothing.
class AchievementBox : public engine::Component {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> states;  // by state: open, reached, rewarded
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> getButton;

    int achievementID = 0;

    void Set(int id);
    // The claim of getButton.
    void GetReward();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
