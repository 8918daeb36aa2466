#pragma once
#include <vector>

#include "buildings/TechnologyTraits.h"
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// One technology of a technology panel and its research. The building runs one research at a
// time: a one-shot timer under the building id with the technology as its item. A start needs a
// pig working in the building ("缺少猪猪"), its stamina for the job ("精力不足", with the coffee
// offer) and the cost (items 1 to 4 in the amounts of ResourcesCount); it is tested before
// anything is charged, and a building that is busy is not charged at all. The time is TimeNeed
// times (1 - the pig's time bonus), at least 5 %. When the timer has run out the complete button
// records the technology (its effect is raised), counts the achievement and announces it.
// Views: locked, idle (with the predicted time), running, ready, completed.
template <TechnologyKind K>
class TechnologyBoxOf : public engine::Component {
  public:
    using Traits = TechnologyTraits<K>;
    static constexpr int kStartSound = 1;
    static constexpr int kButtonSound = 3;
    static constexpr int kCoffeeSound = 11;
    static constexpr int kCompleteSound = 16;

    int buildingID = 0;
    int technologyID = 0;

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> lockObjects, idleObjects, runObjects, toCompleteObjects,
        completedObjects;
    engine::Ref<engine::Text> nameText, timeText, predictTimeText;
    engine::Ref<engine::GameObject> startButton, completeButton;
    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::GameObject>> resources;
    std::vector<engine::Ref<engine::Image>> resourcesPic;
    std::vector<engine::Ref<engine::Text>> resourcesCountText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> adButton;

    void Set(int building, int technology);
    void Run(NoticeEnum id, engine::Args& args);
    int GetFinalTime(int normalTime) const;
    void SetPredictTime(bool isActive);
    void StartButton();
    void Complete();
    void GetCoffee();
    void SpeedUp();
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    // The five views; each hides the other four lists. The running view runs the tick at once
    // and then on RUN; the ready view binds the complete button and stops the tick.
    void TechnologyIsLock();
    void TechnologyIsIdle();
    void TechnologyIsRun();
    void TechnologyIsToComplete();
    void TechnologyIsCompleted();

    // The view shown now: 0 locked, 1 idle, 2 running, 3 ready, 4 completed; -1 none.
    int View() const;

    static void RegisterComponent(const char* name);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowView(int view);
    void ListenRun(bool on);
    int WorkingPig() const;
};

extern template class TechnologyBoxOf<TechnologyKind::life>;
extern template class TechnologyBoxOf<TechnologyKind::war>;

// A box of the life technology panel.
using TechnologyBox = TechnologyBoxOf<TechnologyKind::life>;
// A box of the war technology panel.
using WarTechnologyBox = TechnologyBoxOf<TechnologyKind::war>;
