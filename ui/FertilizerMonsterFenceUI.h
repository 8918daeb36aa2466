#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The farm's fertilizer monster fence, UI_FertilizerMonsterFence (opened from the fence on the
// farm map): one cell per place of the fence (FertilizerMonsterModule::kFenceCapacity), each with
// the fenced monster's picture and name and a button that lets it out again, and an add button
// that opens the bag on the free monsters (UI_Bag with fertilizerMonster). The bag's choice comes
// back as ADDMONSTERTOFENCE [record key] and puts the monster in (while the fence has room); the
// add button hides while the fence is full. The fence's state is FertilizerMonsterModule's.
//
// Notices while active: ADDMONSTERTOFENCE.
class FertilizerMonsterFenceUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> cells;  // each with Filled, Filled/Picture, Filled/Name,
                                                         // Filled/RemoveButton
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> countText;  // "{0}/{1}": fenced, places

    void Init(engine::Args& args) override;
    // Shows the fenced monsters, in the module's order.
    void Refresh();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnAddMonster(NoticeEnum id, engine::Args& args);
};
