#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

// A travelling tradesman on the home map. He is away for IntervalTime seconds (timer item 0 under
// his id); when that ends he comes with a Rate percent chance, with new goods
// (SpecialMarketModule::AddTradesman), and stays StayTime seconds (timer item 1), else another
// interval starts. The phases run on wall-clock time, one step per tick, a new phase starting at
// that tick. His figure shows while he stays and the player has met the king of his Condition;
// a tap on it opens UI_SpecialMarket [his id].
class TravellingTradesman : public engine::Component {
  public:
    // Template fields.
    int speacialTradesManID = 0;
    std::vector<engine::Ref<engine::GameObject>> tradesManObjects;
    engine::Ref<engine::GameObject> idleButton;

    void AddTimer0();
    void AddTimer1();
    void CheckState();
    void Run(NoticeEnum id, engine::Args& args);
    bool Visible() const { return visible_; }

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    bool visible_ = false;
};
