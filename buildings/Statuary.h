#pragma once
#include "buildings/OtherBuilding.h"

// The statuary: its slot level is the home level. Built at once from its build button (no
// confirmation); once built it opens up the next home area and refreshes the bottom buttons; its
// panel UI_Statuary [building id] opens only in the normal edit state.
class Statuary : public OtherBuilding {
  public:
    void WhetherCanBuild(NoticeEnum id, engine::Args& args) override;
    void BuildButton() override;
    void Unlock() override;
    void ShowUI() override;
    // Runs kBaseButtonDelay seconds after the statuary is finished: the bottom buttons refresh.
    void DelayUpdateBaseButton();

    static constexpr double kBaseButtonDelay = 2.0;
};
