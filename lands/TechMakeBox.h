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
#include "state/BagType.h"
#include "state/SlotType.h"

// The seed and fry make boxes are twins; each kind names its slot type, choice notice and bag
// page here.
enum class TechKind { seed, fry };

template <TechKind K>
struct TechTraits;
template <>
struct TechTraits<TechKind::seed> {
    static constexpr SlotType slot = SlotType::seedTech;
    static constexpr NoticeEnum choice = NoticeEnum::MAKESEED;
    static constexpr BagType bag = BagType::seedTechnology;
    static constexpr bool logTick = true;
};
template <>
struct TechTraits<TechKind::fry> {
    static constexpr SlotType slot = SlotType::fryTech;
    static constexpr NoticeEnum choice = NoticeEnum::MAKEFRY;
    static constexpr BagType bag = BagType::fryTechnology;
    static constexpr bool logTick = false;
};

// A make box of the seed or fry technology panel. It makes one researched kind without end: a
// repeating timer under the slot id (the kind as its item, Time seconds of the slot's
// OtherTimerData row per period, 99999 periods). The ready units are the finished periods the
// timer holds, at most 5; they are counted again from the timer on every tick and whenever the
// panel is made, so closing and opening the panel neither loses nor doubles a unit. Collecting
// grants the ready units and consumes exactly those periods; at the cap of 5 production had
// stopped, so it starts again from zero.
template <TechKind K>
class TechMakeBox : public engine::Component {
  public:
    using Traits = TechTraits<K>;
    static constexpr int kCap = 5;
    static constexpr int kPeriods = 99999;
    static constexpr int kChosenSound = 4;
    static constexpr int kRemoveSound = 11;

    int slotID = 0;  // template
    int kindID = 0;  // the kind in production, from the timer's item
    int count = 0;   // ready units, 0 to 5

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> lockObjects, idleObjects, runObjects;
    engine::Ref<engine::GameObject> addButton, removeButton, harvestButton;
    engine::Ref<engine::Image> pic;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> timeText, harvestText;

    void Init();
    void StartWork(int kind);
    void Make(NoticeEnum id, engine::Args& args);
    // The kinds' own names of the choice handler.
    void MakeSeed(NoticeEnum id, engine::Args& args) requires(K == TechKind::seed) { Make(id, args); }
    void MakeFry(NoticeEnum id, engine::Args& args) requires(K == TechKind::fry) { Make(id, args); }
    void Run(NoticeEnum id, engine::Args& args);
    void Get();
    void AddButton();
    void RemoveButton();

    bool IsRunning() const;

    static void RegisterComponent(const char* name);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ListenRun(bool on);
    // The ready units the timer holds now.
    int Ready() const;
};

extern template class TechMakeBox<TechKind::seed>;
extern template class TechMakeBox<TechKind::fry>;
