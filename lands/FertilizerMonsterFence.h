#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "framework/NoticeEnum.h"

// The fertilizer monster fence on the farm map: shows the first fenced monsters in its places
// (`monsters`, sprites hidden while empty) and opens the fence window (UI_FertilizerMonsterFence,
// FertilizerMonsterFenceUI) on a tap of its sign. It reads FertilizerMonsterModule once a second
// (RUN) and whenever it becomes active.
//
// Notices while active: RUN.
class FertilizerMonsterFence : public engine::Component {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::SpriteRenderer>> monsters;
    engine::Ref<engine::Button> openButton;

    void Refresh();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnRun(NoticeEnum id, engine::Args& args);
};

// The monster kind of the fertilizer monster record (0 for a key not held).
int FencedMonsterKind(int key);
// The sprite path of the record's monster kind ("" for a key not held or a kind without a row).
std::string FencedMonsterPicture(int key);
