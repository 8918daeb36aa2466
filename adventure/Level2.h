#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The kind of one step of a main-adventure level, named by the texts of its AdventureType list.
enum class AdventureEventType : std::int32_t { explore = 0, fight = 1, boss = 2, special = 3 };

// One step button of the step map: locked, due or done against the steps done in the current
// level. Only the due step starts: an exploration (its countdown under the adventure work place
// and the exploration window), a fight or a boss fight (FIGHTBEGIN), or the special event; each
// start closes the step and area maps, the team's panel and the top bar.
class Level2 : public engine::Component {
  public:
    enum State { locked = 0, due = 1, done = 2 };
    static constexpr const char* kFightSign = "UIImages/UI_12_2max_262";
    static constexpr const char* kExploreSign = "UIImages/UI_12_2max_263";
    static constexpr const char* kSpecialSign = "UIImages/UI_12_2max_264";

    // Template fields.
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::GameObject> startButton;
    std::vector<engine::Ref<engine::GameObject>> states;  // locked, due, done
    engine::Ref<engine::Image> signPic;

    AdventureEventType type = AdventureEventType::explore;
    int level1 = 0, level2 = 0;
    // The pictures of the step kinds, loaded through the asset cache when the button wakes.
    std::string fightSign, exploreSign, specialSign;

    // Shows step `level2` (0-based) of level `level1` and binds its start.
    void SetLevel(int level1, int level2);
    // The start of this step, with its checks in order.
    void StartStep();
    // The step kind of a step text; false for a text that names none.
    static bool KindOf(const std::string& text, AdventureEventType& kind);

    static void RegisterComponent();

  protected:
    void Awake() override;

  private:
    void StartExplore();
    // The notices that follow a fight or a special event.
    static void CloseForFight();
};
