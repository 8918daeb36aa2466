#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

// Lets the main camera follow a moving map object (a fighting pig the player tapped) and brings
// the view back when the follow ends. The follow state is shared by the whole game, as the tap
// handlers and the stop button reach it without holding the camera.
//
// Each frame after the updates, while the followed object exists, the camera moves 15 % of the
// way towards it (z easing towards -10). When the object is gone during a follow that
// GlobalSetTarget started, CancelFollow runs by itself: the size and position from before come
// back and the stop button's window UI_CancelCameraFollow closes. When it is made it sets the
// game's frame rate to 60 with vertical sync off.
class FollowTarget : public engine::Component {
  public:
    static inline engine::Ref<FollowTarget> self;
    static inline engine::Ref<engine::GameObject> playerTransform;
    static inline engine::Vec3 offset{};
    static inline float cameraOrthographicSize = 0;
    static inline engine::Vec3 cameraPos{};
    static inline bool set = false;

    // Share of the way to the target per frame, and the zoom of a follow.
    static constexpr float kFollowShare = 0.15f;
    static constexpr float kFollowZoom = 1.5f;
    static constexpr float kCameraZ = -10;
    static constexpr int kFrameRate = 60;

    // Follows `target` (none only clears the target): remembers the camera's position, zooms in
    // by 1.5 from the size remembered at start and sets `set`.
    static void GlobalSetTarget(engine::GameObject* target);
    // Ends the follow: clears the target, restores size and position, closes
    // UI_CancelCameraFollow and clears `set`.
    static void CancelFollow();

    static void RegisterComponent();

  protected:
    // After the camera drag and everything else moved.
    int LateUpdateOrder() const override { return kLateOrderCameraFollow; }
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Flag(NoticeEnum id, engine::Args& args);
};
