/*
 * Shows a finished dish and moves it into one of the two food stocks. Init draws the dialog from
 * its arguments and decides which of the two stock buttons to offer; both lead to Collect. What is
 * granted comes from the kitchen's timer, not from the arguments, and the timer is deleted before
 * the food is added, so a repeated click finds nothing to collect.
 */
#include "buildings/RestaurantGetFoodUI.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "state/FoodModule.h"
#include "state/TaskModule.h"
#include "state/TimerModule.h"

using engine::NumberText;
using KoroFramework::NoticeTool;
using namespace KoroGame;

void RestaurantGetFoodUI::Init(engine::Args& args) {
    kitchenID = engine::Arg<int>(args, 1);
    foodID = engine::Arg<int>(args, 2);
    count = engine::Arg<int>(args, 3);
    ShopHooks::TintByLevel(foodBox, MyTool::GetItemLevel(foodID));
    ShopHooks::SetItemPicture(foodPic, foodID);
    ShopHooks::SetText(nameText, MyTool::GetItemName(foodID));
    ShopHooks::SetText(messageText, MyTool::GetItemMessage(foodID));
    ShopHooks::SetText(valueText, NumberText::Format(ShopHooks::Tr("价值"), MyTool::GetItemPrice(foodID)));
    ShopHooks::SetText(countText, NumberText::Format("X{0}", count));
    auto& food = FoodModule::Instance();
    const bool onSale = food.HaveKey(foodID, true);
    // The counter is asked first. A dish on the counter offers sell alone, one found just in the
    // bag offers the bag alone, and one in neither stock offers both buttons.
    const bool kept = !onSale && food.HaveKey(foodID, false);
    MapButtons::SetShown(sellButton, !kept);
    MapButtons::SetShown(bagButton, !onSale);
    MapButtons::Bind(sellButton, [this] { Collect(true); });
    MapButtons::Bind(bagButton, [this] { Collect(false); });
    MapButtons::Bind(closeButton, [this] {
        MapButtons::PlaySound(kCloseSound);
        Close();
    });
}

void RestaurantGetFoodUI::Collect(bool sell) {
    auto& timers = TimerModule::Instance();
    const Timer* dish = timers.GetTimerData(kitchenID);
    // The kitchen may have been emptied or given another dish since the dialog opened, so the
    // timer must exist, hold this dish and have finished at least once.
    if (!dish || dish->itemID != foodID || timers.GetTimes(kitchenID) < 1) {
        engine::Log::Warning("RestaurantGetFoodUI: kitchen " + std::to_string(kitchenID) +
                             " holds no finished dish " + std::to_string(foodID));
        Close();
        return;
    }
    // Copied while the timer still exists: dish points at the record that DeleteTimer removes.
    const int portions = dish->count;
    MapButtons::PlaySound(kCollectSound);
    timers.DeleteTimer(kitchenID);
    FoodModule::Instance().AddFood(foodID, portions, sell);
    // The bag counts its dishes itself; a dish put straight on the counter counts here.
    if (sell) TaskModule::Instance().AddCollect(TaskType::collectFood, foodID, portions);
    MyTool::ShowOneReward(foodID, portions);
    NoticeTool::Broadcast(NoticeEnum::UPDATERESTAURANT);
    Close();
}

void RestaurantGetFoodUI::Close(NoticeEnum, engine::Args&) {
    Close();
}

void RestaurantGetFoodUI::Close() {
    HideFrame(frameEnum);
}

void RestaurantGetFoodUI::RegisterComponent() {
    using engine::Field;
    using T = RestaurantGetFoodUI;
    engine::ComponentRegistry::Register<T>(
        "RestaurantGetFoodUI",
        {Field<T>("foodBox", &T::foodBox), Field<T>("foodPic", &T::foodPic),
         Field<T>("nameText", &T::nameText), Field<T>("valueText", &T::valueText),
         Field<T>("messageText", &T::messageText), Field<T>("countText", &T::countText),
         Field<T>("sellButton", &T::sellButton), Field<T>("bagButton", &T::bagButton),
         Field<T>("closeButton", &T::closeButton)});
}
