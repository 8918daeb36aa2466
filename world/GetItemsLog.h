#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A line telling the player what was gained: the item's icon, "X<count>" and its name. When it
// is made its parts are hidden for 0.1 s; SetItem fills them, starts a 0.5 s fade 2 s later and
// removes the line 2.5 s later. Move shifts the line down by screen height / 33.6 to make room
// for a newer line: over 0.2 s, or at once when it is still moving.
class GetItemsLog : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Image> pic;
    engine::Ref<engine::Image> itemBox;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> nameText;

    bool isMoving = false;
    engine::Vec3 targetPos{};

    static constexpr double kShowDelay = 0.1;
    static constexpr double kFadeDelay = 2;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kLifetime = 2.5;
    static constexpr double kMoveSeconds = 0.2;
    static constexpr float kLineHeightShare = 33.6f;

    void SetItem(int itemID, int count);
    void Move();

    static void RegisterComponent();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ShowParts(bool show);
    void Fade();
    engine::Tween move_;
};
