/*
 * Fills one fixed-route entry of the picker and handles its two buttons. Set loads the route's
 * level and shows the amounts of that level; the choose button passes slot and route to
 * TradeRouteTEM::Choose. The level button goes through Upgrade_Message, a confirmation and
 * Upgrade, which pays, raises the level and calls Set again. The ids, level and cost kept in the
 * members link these steps.
 */
#include "buildings/TradeRouteButton.h"

#include "buildings/TradeRouteTEM.h"
#include "buildings/TradeSlot.h"
#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/TradeRoutesModule.h"
#include "tables/ItemsData.h"
#include "tables/TradeRoutesData.h"

using KoroGame::TradeRoutesModule;

// Safe to repeat for another route, since the entries are reused. An id without a row still gets
// its level and name, but the goods, amounts and time stay as they were.
void TradeRouteButton::Set(int slotID, int routeID) {
    tradeSlotID = slotID;
    tradeRouteID = routeID;
    level = TradeRoutesModule::Instance().GetTradeRouteLevel(routeID);
    auto& language = KoroGame::LanguageModule::Instance();
    if (levelText) levelText->SetText(engine::NumberText::Format(language.GetLanguage("等级"), level));
    if (title) title->SetText(MyTool::GetItemName(routeID));
    auto row = TradeRoutesData::GetData(routeID);
    if (!row) return;
    resource1ID = row->Resources1;
    resource2ID = row->Resources2;
    // The pairs hold pointers to the members, so one loop serves both goods. An item without a row
    // gets an empty sprite path.
    for (auto [pic, id] : {std::pair{&resource1Pic, resource1ID}, std::pair{&resource2Pic, resource2ID}}) {
        auto item = ItemsData::GetData(id);
        if (*pic) (*pic)->SetSprite(item ? item->Picture : std::string());
    }
    // Levels count from 1 and the lists from 0. Both lists must reach the index, otherwise the
    // amounts show as 0.
    const int index = level - 1;
    const bool inList = index >= 0 && index < static_cast<int>(row->Resources1Count.size()) &&
                        index < static_cast<int>(row->Rate.size());
    const int sent = inList ? static_cast<int>(row->Resources1Count[index]) : 0;
    if (resource1CountText) resource1CountText->SetText(std::to_string(sent));
    // The amount brought back is the rate times the amount sent, kept as a float: 20 sent at a
    // rate of 1.5 gives 30.
    if (resource2CountText)
        resource2CountText->SetText(engine::NumberText::ToString(
            (inList ? static_cast<float>(row->Rate[index]) : 0.0f) * static_cast<float>(sent)));
    if (timeText) timeText->SetText(MyTool::TimeFormat(TradeSlot::BaseTime(routeID, level)));
}

// Enabling can happen many times, so old listeners are removed first; otherwise one press would
// run the handler repeatedly. The handlers read the members when pressed and so use the route that
// was set last.
void TradeRouteButton::OnEnable() {
    if (chooseButton) {
        chooseButton->onClick.RemoveAllListeners();
        chooseButton->onClick.AddListener([this] { TradeRouteTEM::Choose(tradeSlotID, tradeRouteID); });
    }
    if (levelButton) {
        levelButton->onClick.RemoveAllListeners();
        levelButton->onClick.AddListener([this] { Upgrade_Message(); });
    }
}

void TradeRouteButton::Upgrade_Message() {
    auto& language = KoroGame::LanguageModule::Instance();
    if (level >= TradeRoutesModule::GetTradeCenterLevel()) {
        MyTool::ShowMessage(language.GetLanguage("等级上限"));
        return;
    }
    auto row = TradeRoutesData::GetData(tradeRouteID);
    if (!row) return;
    // Level 1 pays the base price and each further level adds CostAdd: with 100 and 50, going up
    // from level 3 costs 100 + 50 x 2 = 200.
    cost = row->UpgradeCost + row->CostAdd * (level - 1);
    // The entry may be destroyed while the dialog is open, so the callback holds a Ref and tests
    // it before use.
    engine::Ref<TradeRouteButton> self(this);
    MyTool::ShowMessage(
        engine::NumberText::Format(language.GetLanguage("升级通用"), cost, MyTool::GetItemName(1)), [self] {
            if (self) self->Upgrade();
        });
}

void TradeRouteButton::Upgrade() {
    // Checked again at the confirmation: a second dialog confirmed later finds the level raised.
    if (level >= TradeRoutesModule::GetTradeCenterLevel()) return;
    // Payment comes before the upgrade, and a refused payment leaves the level and the view
    // unchanged.
    if (!KoroGame::PayModule::Instance().Pay({ItemSeri(KoroGame::PayModule::coinID, cost)})) return;
    TradeRoutesModule::Instance().UpgradeTradeRoute(tradeRouteID);
    // Reads the raised level back from the module, so the level member and the texts agree before
    // the notice goes out.
    Set(tradeSlotID, tradeRouteID);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATETRADEROUTE);
}

void TradeRouteButton::RegisterComponent() {
    using engine::Field;
    using T = TradeRouteButton;
    engine::ComponentRegistry::Register<T>(
        "TradeRouteButton",
        {Field<T>("levelText", &T::levelText), Field<T>("title", &T::title),
         Field<T>("timeText", &T::timeText), Field<T>("resource1Pic", &T::resource1Pic),
         Field<T>("resource2Pic", &T::resource2Pic), Field<T>("resource1CountText", &T::resource1CountText),
         Field<T>("resource2CountText", &T::resource2CountText), Field<T>("levelButton", &T::levelButton),
         Field<T>("chooseButton", &T::chooseButton)});
}
