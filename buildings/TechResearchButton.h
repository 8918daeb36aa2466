#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "lands/TechMakeBox.h"
#include "state/AdReason.h"
#include "state/BagType.h"
#include "state/MyTool.h"

// The research of the seed and fry houses, twins; each kind names its notices, bag page, record,
// announcement and speed-up reason here.
template <TechKind K>
struct ResearchTraits;
template <>
struct ResearchTraits<TechKind::seed> {
    static constexpr NoticeEnum start = NoticeEnum::SEEDTECHNOLOGY_MAKE;
    static constexpr BagType bag = BagType::seedTechnology_Make;
    static constexpr bool bagSound = false;
    static constexpr GeneralType announcement = GeneralType::unlockSeedTechnology;
    static constexpr const char* subtitleKey = "解锁种子科技小标题";
    static constexpr const char* messageKey = "解锁种子科技信息";
    static constexpr AdReason speedUp = AdReason::SeedTechTime;
    static constexpr const char* picField = "seedPic";
    static constexpr const char* buttonField = "seedButton";
    static constexpr const char* boxesField = "seedMakeBoxes";
    static bool Researched(int id);
    static void Record(int id);
};
template <>
struct ResearchTraits<TechKind::fry> {
    static constexpr NoticeEnum start = NoticeEnum::FRYTECHNOLOGY_MAKE;
    static constexpr BagType bag = BagType::fryTechnology_Make;
    static constexpr bool bagSound = true;
    static constexpr GeneralType announcement = GeneralType::unlockFryTechnology;
    static constexpr const char* subtitleKey = "解锁鱼苗科技小标题";
    static constexpr const char* messageKey = "解锁鱼苗科技信息";
    static constexpr AdReason speedUp = AdReason::FryTechTime;
    static constexpr const char* picField = "fryPic";
    static constexpr const char* buttonField = "fryButton";
    static constexpr const char* boxesField = "fryMakeBoxes";
    static bool Researched(int id);
    static void Record(int id);
};

// The research button of a seed or fry house's panel. A research is a one-shot timer under the
// house's building id (the kind as its item, 2 x TimeNeed seconds of the kind's ItemsData row),
// so a house runs one research at a time; the bag charges 5 units of the kind before it sends the
// start notice. Looks: idle (no timer), running (the timer counts down), complete (0 seconds left;
// the harvest button records the kind as researched, shows the announcement and deletes the
// timer). A start while a research runs changes nothing and hands the 5 units back.
template <TechKind K>
class TechResearchButton : public engine::Component {
  public:
    using Traits = ResearchTraits<K>;
    static constexpr int kResearchCost = 5;
    static constexpr int kButtonSound = 3;

    int buildingID = 0;
    int kindID = 0;

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> idleObjects, runObjects, completeObjects;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> addButton, harvestButton;
    engine::Ref<engine::Image> kindPic;
    engine::Ref<engine::Button> adButton;

    void SetBuildingID(int id) { buildingID = id; }
    void InitButton();
    void TechMake(NoticeEnum id, engine::Args& args);
    void Run(NoticeEnum id, engine::Args& args);
    void AddButton();
    void Harvest();
    void SpeedUp();
    // The kinds' own names of the look and of the start handler.
    void InitSeedButton() requires(K == TechKind::seed) { InitButton(); }
    void SeedTech_Make(NoticeEnum id, engine::Args& args) requires(K == TechKind::seed) {
        TechMake(id, args);
    }
    void InitFryButton() requires(K == TechKind::fry) { InitButton(); }
    void FryTech_Make(NoticeEnum id, engine::Args& args) requires(K == TechKind::fry) { TechMake(id, args); }

    bool IsIdle() const;
    bool IsRunning() const;
    bool IsComplete() const;

    static void RegisterComponent(const char* name);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ListenRun(bool on);
    void ShowComplete();
};

extern template class TechResearchButton<TechKind::seed>;
extern template class TechResearchButton<TechKind::fry>;
