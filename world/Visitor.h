#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "world/NavArrival.h"
#include "world/Pig.h"
#include "world/VisitorType.h"

namespace engine {
class Animator;
class NavMover;
}  // namespace engine

// A guest figure wandering between the visitor targets of the maps: it walks to a target,
// stands (normal target) or cheers (special target) for kWaitSeconds and then asks the visitor
// centre for its next one with VISITORASKFORNEWTARGET [engine::Ref<Visitor> of itself]; the
// centre answers inside the broadcast by calling SetTarget. Its animations are the states
// "<AnimationName>idle_up" ... of its PigVisitorData row, played by name. It earns nothing and
// is never destroyed by its own logic.
//
// A target it has no path to counts as reached where it stands (logged), so it asks again.
class Visitor : public engine::Component {
  public:
    using Dire = Pig::Dire;

    static constexpr std::string_view kTemplate = "Prefabs/role/Visitor";
    static constexpr float minDistance = 0.03f;
    static constexpr double kWaitSeconds = 5;
    static constexpr float kBodyOffset = 0.035f;

    int visitorID = 0;
    int targetIndexNow = 0;
    VisitorType type = VisitorType::normal;
    // Template fields.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> body;

    engine::Vec3 target;
    bool reached = false;
    float speedStart = 0;
    Dire dir = Dire::Null;

    // The object made from kTemplate at `at` under `parent` (GameScenesManager's pig parent
    // when null); empty, logged, when the template is missing or has no Visitor.
    static engine::Ref<Visitor> Instantiate(engine::Vec3 at, engine::GameObject* parent = nullptr);

    void SetTarget(int visitorID, engine::Vec3 t, VisitorType type, int indexNow);
    void Up();
    void Down();
    void Left();
    void Right();

    // The animation state of this visitor's kind: its AnimationName followed by `suffix`.
    std::string StateName(const std::string& suffix) const;

    static void RegisterComponent();

  protected:
    void Start() override;
    void Update() override;

  private:
    void Walk(Dire d);
    void PlayState(const std::string& suffix);
    engine::Routine Arrive();

    engine::NavMover* Mover();

    NavArrival arrival_;
    engine::Ref<engine::NavMover> mover_;  // the object's, looked up once
    bool hasTarget_ = false;
};
