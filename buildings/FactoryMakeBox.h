#pragma once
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
#include "state/AdReason.h"
#include "state/BagType.h"
#include "state/SlotType.h"

// The two factories' make boxes are twins; each kind names its notices, bag page, slot type and
// speed-up reason here.
enum class FactoryKind { fertilizer, fodder };

template <FactoryKind K>
struct FactoryTraits;
template <>
struct FactoryTraits<FactoryKind::fertilizer> {
    static constexpr NoticeEnum choice = NoticeEnum::SETFERTILIZER;
    static constexpr NoticeEnum effect = NoticeEnum::CHECKFERTILIZERMAKINGEFFECT;
    static constexpr BagType bag = BagType::fertilizer_Make;
    static constexpr SlotType slot = SlotType::fertilizerFactory;
    static constexpr AdReason speedUp = AdReason::FertTime;
    static constexpr AdReason gift = AdReason::Reward_Fert;
    static constexpr int giftItem = 19006;
    static constexpr bool closeSound = true;
    static constexpr const char* boxesField = "fertilizerMakeBoxes";
};
template <>
struct FactoryTraits<FactoryKind::fodder> {
    static constexpr NoticeEnum choice = NoticeEnum::SETFODDER;
    static constexpr NoticeEnum effect = NoticeEnum::CHECKFODDERMAKINGEFFECT;
    static constexpr BagType bag = BagType::fodder_Make;
    static constexpr SlotType slot = SlotType::fodderFactory;
    static constexpr AdReason speedUp = AdReason::FodderTime;
    static constexpr AdReason gift = AdReason::Reward_Fodder;
    static constexpr int giftItem = 19012;
    static constexpr bool closeSound = false;
    static constexpr const char* boxesField = "fodderMakeBoxes";
};

// One make box of a factory panel. The box is unlocked (its slot added) the first time it is
// shown. The player picks a product in the bag (the choice notice [slot id, product id]), which
// lives only in the box; the start button pays ResourceCount of ResourceID of the product's
// FertilizerFodderData row and puts a one-shot timer of MakeTime x PerGroupCount seconds under
// the slot id, with the product as its item. When the timer has run out the harvest button grants
// PerGroupCount units and clears the box. A box that already has a batch is never charged again.
template <FactoryKind K>
class FactoryMakeBox : public engine::Component {
  public:
    using Traits = FactoryTraits<K>;

    int buildingID = 0;
    int slotID = 0;     // template
    int productID = 0;  // the chosen product; 0 = none

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> idleObjects, runObjects, completeObjects;
    engine::Ref<engine::GameObject> addButton, removeButton, startButton, harvestButton;
    engine::Ref<engine::Image> resoucePic, pic;
    engine::Ref<engine::Text> resourceCountText, perGroupCountText, predictTimeText, timeText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> adButton;

    static constexpr int kStartSound = 1;
    static constexpr int kAddSound = 3;
    static constexpr int kStartedSound = 4;
    static constexpr int kRemoveSound = 11;

    void Init(int building);
    void SetProduct(NoticeEnum id, engine::Args& args);
    void Run(NoticeEnum id, engine::Args& args);
    void AddButton();
    void RemoveButton();
    void StartWork();
    void Harvest();
    void SpeedUp();
    void UpdateProduct();
    // The kinds' own names of the choice listener and the choice display.
    void SetFertilizer(NoticeEnum id, engine::Args& args) requires(K == FactoryKind::fertilizer) {
        SetProduct(id, args);
    }
    void UpdateFertilizer() requires(K == FactoryKind::fertilizer) { UpdateProduct(); }
    void SetFodder(NoticeEnum id, engine::Args& args) requires(K == FactoryKind::fodder) {
        SetProduct(id, args);
    }
    void UpdateFodder() requires(K == FactoryKind::fodder) { UpdateProduct(); }

    bool IsIdle() const;
    bool IsRunning() const;
    bool IsComplete() const;

    static void RegisterComponent(const char* name);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BoxIsIdle();
    void BoxIsRun();
    void ListenRun(bool on);
    void Bind();
};

extern template class FactoryMakeBox<FactoryKind::fertilizer>;
extern template class FactoryMakeBox<FactoryKind::fodder>;
