#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "state/SlotType.h"
#include "tables/BuildingData.h"

// A home building that stands at a fixed place of the home map and is built once, in place, on a
// timer. It keeps no state: it is built while SlotModule holds a slot under its building id, under
// construction while TimerModule holds a timer under that id, and locked otherwise. The build pays
// ResourceCount (plus the slot level times ResourceAdd) of items 1, 2, 3, ... and starts a one-shot
// timer of BuildTimeNeed seconds; the first RUN tick with 0 seconds left finishes it at level 1.
// The built look shows the model of the slot level under stageParent; a tap on it opens the
// building's panel (only in the normal edit state and while no pinch zoom runs).
class OtherBuilding : public engine::Component {
  public:
    // Template fields.
    BuildingData::BuildingEnum buildingEnum = BuildingData::BuildingEnum::None;
    engine::Ref<engine::GameObject> stageParent;
    std::vector<engine::Ref<engine::GameObject>> lockObjects, buildingObjects, idleObjects;
    engine::Ref<engine::GameObject> buildingCanvas;
    engine::Ref<engine::GameObject> buildButton, idleButton;
    engine::Ref<engine::Text> buildingTimeText;
    engine::Ref<engine::Slider> slider;

    int buildingID = 0;
    int level = 0;
    engine::Ref<engine::Button> adButton;  // the descendant named "ADsButton"

    static constexpr int kTapSound = 3;
    static constexpr int kPaidSound = 25;
    static constexpr int kFinishedSound = 17;
    static constexpr int kSpeedUpShownAbove = 10;

    virtual void Init();
    // Shows or hides the build button; the base leaves it as it is.
    virtual void WhetherCanBuild(NoticeEnum id, engine::Args& args);
    virtual void SetIdleEvent() {}
    // Pays and starts the construction; a short stock changes nothing, and a building that is
    // already built or being built is not charged again.
    virtual void Build();
    // Finishes the construction: sound, completion effect, the level-1 slot, then Init.
    virtual void Unlock();
    // Opens the building's panel; empty here.
    virtual void ShowUI() {}

    // The build button: the confirmation with the cost, then Build (the statuary builds at once).
    virtual void BuildButton();
    void Run(NoticeEnum id, engine::Args& args);
    void SpeedUp();
    void Tap();

    // Whether the object lists of each look are shown (for tests and the panels).
    bool IsLocked() const;
    bool IsBuilding() const;
    bool IsBuilt() const;

  protected:
    void Awake() override;
    // Chooses the state again once the object and its template fields stand.
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    // The listeners and taps of the building; the factories add their making effect.
    virtual void Activate(bool on);

    void BuildingIsLock();
    void BuildingIsBuilding();
    void BuildingIsIdle(int levelShown);
    void UpgradeBuilding(NoticeEnum id, engine::Args& args);
    void UnlockBuildButton(NoticeEnum id, engine::Args& args);
    void UpdateHome(NoticeEnum id, engine::Args& args);
    // Shows the build button while `shown`.
    void ShowBuildButton(bool shown);
    // The build condition of the factories and the seed and fry houses: at least `atLeast` slots
    // of `type` (the map expansions) and no slot of this building yet.
    void BuildButtonWhenSlots(SlotType type, int atLeast);

  private:
    void ListenRun(bool on);
    bool listeningRun_ = false;
};

// The template fields of a timed-build building, for the registration of a kind.
template <typename T>
std::vector<engine::FieldDescriptor<T>> OtherBuildingFields() {
    using engine::Field;
    return {Field<T>("buildingEnum", &OtherBuilding::buildingEnum),
            Field<T>("stageParent", &OtherBuilding::stageParent),
            Field<T>("lockObjects", &OtherBuilding::lockObjects),
            Field<T>("buildingObjects", &OtherBuilding::buildingObjects),
            Field<T>("idleObjects", &OtherBuilding::idleObjects),
            Field<T>("buildingCanvas", &OtherBuilding::buildingCanvas),
            Field<T>("buildButton", &OtherBuilding::buildButton),
            Field<T>("idleButton", &OtherBuilding::idleButton),
            Field<T>("buildingTimeText", &OtherBuilding::buildingTimeText),
            Field<T>("slider", &OtherBuilding::slider)};
}
