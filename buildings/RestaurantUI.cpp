/*
 * Builds the restaurant panel from the stored state and sells dishes while it is open. Init does
 * the whole build, and the update notice and Upgrade come back to it through Rebuild, so it must
 * bear being run again on a live panel. In between, RUN notices reach Run, which sells one portion
 * when a cycle has passed; the end of the box's animation then brings the notice that rebuilds the
 * counter. The timer under the building id ties these together: AddTimer replaces it, and
 * ResortWorkingRole deletes it when the cook is gone.
 */
#include "buildings/RestaurantUI.h"

#include "buildings/MapButtons.h"
#include "buildings/RestaurantKitchen.h"
#include "buildings/RestaurantSellingBox.h"
#include "buildings/ShopHooks.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/RolePanel.h"
#include "state/FoodModule.h"
#include "state/HandBookModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using namespace KoroGame;

namespace {

// One portion of a dish drawn uniformly among those on sale: the stock shrinks and the takings
// grow. False when nothing is on sale.
bool SellOne(int& sold) {
    auto& food = FoodModule::Instance();
    const std::vector<int> onSale = food.FindAllFood(true);
    if (onSale.empty()) return false;
    // The result is an index into the sale list, not a food id: SellFood uses it to find the box.
    // The list is a local copy taken before the reduction, so the index still names the dish when
    // its last portion goes.
    sold = engine::Random::Range(0, static_cast<int>(onSale.size()));
    food.ReduceFood(onSale[sold], 1, true);
    food.AddSellMoney(onSale[sold]);
    return true;
}

}  // namespace

void RestaurantUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATERESTAURANT,
                               NoticeCall(this, &RestaurantUI::UpdateRestaurant));
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                               NoticeCall(this, &RestaurantUI::ResortWorkingRole));
    RegisterRun();
    MapButtons::Bind(getMoneyButton, [this] { GetMoney(); });
    MapButtons::Bind(closeButton, [this] { Close(); });
}

void RestaurantUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATERESTAURANT,
                                 NoticeCall(this, &RestaurantUI::UpdateRestaurant));
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                                 NoticeCall(this, &RestaurantUI::ResortWorkingRole));
    UnregisterRun();
    NoticeTool::Broadcast(NoticeEnum::STOPAUDIOSOURCE, engine::Args{engine::Box(2)});
}

void RestaurantUI::RegisterRun() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &RestaurantUI::Run));
}

void RestaurantUI::UnregisterRun() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &RestaurantUI::Run));
}

void RestaurantUI::Init(engine::Args&) {
    buildingID = MyTool::GetbuildingID(BuildingData::BuildingEnum::restaurant);
    level = SlotModule::Instance().GetSlotLevel(buildingID);
    SetBuildingName();
    // Levels 0 and 1 give room 0, levels 2 and 3 give room 1. The same number opens the kitchens
    // below: at level 3, kitchens 0 and 1.
    const int room = level / 2;
    // Emptied first, or a rebuild would list the same figures twice.
    restaurantRoles.clear();
    for (int i = 0; i < static_cast<int>(restaurantScenes.size()); ++i) {
        MapButtons::SetShown(restaurantScenes[i], i == room);
        if (i == room && restaurantScenes[i])
            for (int c = 0; c < restaurantScenes[i]->ChildCount(); ++c) {
                engine::GameObject* child = restaurantScenes[i]->Child(c);
                if (child->Name().find("restaurant") != std::string::npos)
                    restaurantRoles.emplace_back(child);
            }
    }
    std::vector<RestaurantKitchen*> kitchens;
    for (const auto& slot : kitchenSlots)
        if (auto* k = slot ? slot->GetComponent<RestaurantKitchen>() : nullptr) {
            k->SetBuildingID(buildingID);
            kitchens.push_back(k);
        }
    UpdateText();
    engine::Args none;
    // Comes before the offline sale: it finds the cook whose bonus sets the new cycle time, and
    // without a cook it deletes the timer, so the test below skips the sale.
    ResortWorkingRole(NoticeEnum::RESORTWORKINGROLE, none);
    auto& timers = TimerModule::Instance();
    // Sells before the takings and the counter are read below, since it changes both.
    if (timers.HaveKey(buildingID)) SellFood_Offline();
    auto& food = FoodModule::Instance();
    ShopHooks::SetText(sellMoneyText, std::to_string(food.GetSellMoney()));
    for (auto* k : kitchens)
        k->Lock();
    for (int i = 0; i <= room && i < static_cast<int>(kitchens.size()); ++i)
        kitchens[i]->Init();
    bool cooking = false;
    for (int k = 0; k < RestaurantKitchen::kKitchenCount && !cooking; ++k)
        cooking = timers.GetNextTime(RestaurantKitchen::kFirstKitchenID + k) > 0;
    if (cooking)
        MapButtons::PlaySound(kCookingSound);
    else
        NoticeTool::Broadcast(NoticeEnum::STOPAUDIOSOURCE, engine::Args{engine::Box(2)});
    std::vector<RestaurantSellingBox*> boxes;
    for (const auto& b : foodSelling)
        if (auto* box = b ? b->GetComponent<RestaurantSellingBox>() : nullptr) {
            box->Init(buildingID);
            boxes.push_back(box);
        }
    const std::vector<int> onSale = food.FindAllFood(true);
    // Taken off first because OnEnable or an earlier build may have registered it already. It
    // stays off while nothing is on sale.
    UnregisterRun();
    if (!onSale.empty()) {
        RegisterRun();
        for (std::size_t k = 0; k < onSale.size() && k < boxes.size(); ++k)
            boxes[k]->Set(onSale[k]);
    }
    bool busy = false;
    // A dish that is done but still has its timer also keeps the cook bound, while the cooking
    // sound above needs seconds left.
    for (int k = 0; k < RestaurantKitchen::kKitchenCount; ++k)
        busy = busy || timers.HaveKey(RestaurantKitchen::kFirstKitchenID + k);
    if (auto* card = rolePanel ? rolePanel->GetComponent<RolePanel>() : nullptr) {
        if (busy)
            card->CantRemove();
        else
            card->CanRemove();
    }
}

void RestaurantUI::Rebuild() {
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void RestaurantUI::UpdateRestaurant(NoticeEnum, engine::Args&) {
    Rebuild();
}

void RestaurantUI::ResortWorkingRole(NoticeEnum, engine::Args&) {
    auto* card = rolePanel ? rolePanel->GetComponent<RolePanel>() : nullptr;
    if (card) card->Init(buildingID, RoleState::cooking);
    auto& roles = RoleModule::Instance();
    auto& timers = TimerModule::Instance();
    if (roles.HaveWorkingRole(buildingID)) {
        workingRoleID = roles.GetWokringRole(buildingID).front();
        if (card) card->Set(workingRoleID);
        MapButtons::SetShown(closeSign, false);
        // Added only when there is none, so that a refresh does not restart the cycle under way.
        if (!timers.HaveKey(buildingID) && !FoodModule::Instance().FindAllFood(true).empty()) AddTimer();
    } else {
        workingRoleID = 0;
        for (const auto& figure : restaurantRoles)
            MapButtons::SetShown(figure, false);
        MapButtons::SetShown(closeSign, true);
        timers.DeleteTimer(buildingID);
    }
}

// Replaces the timer and leaves none when the counter is empty, which is why SellFood_Offline
// checks for it again after the call.
void RestaurantUI::AddTimer() {
    auto& timers = TimerModule::Instance();
    timers.DeleteTimer(buildingID);
    if (!FoodModule::Instance().FindAllFood(true).empty())
        timers.AddTimer(buildingID, 0, engine::Clock::Now(), GetFinalTime(), kSellCycles, true);
}

// The second bonus entry shortens the cycle, and a list without one counts as no bonus. A bonus of
// 0.25 gives 60 x 0.75 = 45 s; one of 0.98 leaves 0.02, which is raised to 0.05, so 3 s.
int RestaurantUI::GetFinalTime() const {
    float factor = 1.0f;
    if (workingRoleID != 0) {
        const std::vector<float> bonus = MyTool::GetRoleAllAddition(workingRoleID);
        factor = 1.0f - (bonus.size() > 1 ? bonus[1] : 0.0f);
    }
    if (factor < 0.05f) {
        engine::Log::Info("触发最高加成");
        factor = 0.05f;
    }
    const int result = MyTool::ToIntMidpointRounding(factor * static_cast<float>(kSellSeconds));
    engine::Log::Info(engine::NumberText::Format("卖菜时间加成测试，原时间{0},gain{1},最终时间{2}",
                                                 kSellSeconds, factor, result));
    return result;
}

void RestaurantUI::Run(NoticeEnum, engine::Args&) {
    auto& timers = TimerModule::Instance();
    if (!timers.HaveKey(buildingID)) return;
    if (timers.GetTimes(buildingID) >= 1 && !FoodModule::Instance().FindAllFood(true).empty()) SellFood();
}

// Sells one portion however many cycles have passed, then starts the count anew. The box keeps
// showing the old count until the next rebuild.
void RestaurantUI::SellFood() {
    engine::Log::Info("SellFood");
    int index = 0;
    if (!SellOne(index)) return;
    SellAnim();
    if (index < static_cast<int>(foodSelling.size()) && foodSelling[index])
        if (auto* box = foodSelling[index]->GetComponent<RestaurantSellingBox>()) box->SellAnim();
    AddTimer();
}

// Cycle length and seconds left must be read before AddTimer deletes the timer they come from.
// With a 60 s cycle and 45 s left, the new timer is moved on by 15 s, so a refresh does not lose
// the time already spent. When no full cycle has passed, the loop sells nothing and just this
// carry-over remains.
void RestaurantUI::SellFood_Offline() {
    auto& timers = TimerModule::Instance();
    const int cycles = timers.GetTimes(buildingID);
    engine::Log::Info("离线卖菜:" + std::to_string(cycles));
    for (int k = 0, sold = 0; k < cycles; ++k)
        if (!SellOne(sold)) break;
    const Timer* t = timers.GetTimerData(buildingID);
    const int perCycle = t ? t->timeNeed : 0;
    const int left = timers.GetNextTime(buildingID);
    AddTimer();
    if (timers.HaveKey(buildingID)) timers.TimeJump(buildingID, perCycle - left);
}

// Brings out one hidden waiter at random per sale; once all are out, nothing changes.
void RestaurantUI::SellAnim() {
    std::vector<engine::GameObject*> hidden;
    for (const auto& figure : restaurantRoles)
        if (figure && !figure->ActiveSelf()) hidden.push_back(figure.Get());
    if (hidden.empty()) return;
    hidden[engine::Random::Range(0, static_cast<int>(hidden.size()))]->SetActive(true);
}

void RestaurantUI::Upgrade() {
    BuildingUI::Upgrade();
    Rebuild();
    auto& book = HandBookModule::Instance();
    // The level is read again after the base call, and the dishes found for it go into the hand
    // book.
    for (int food :
         FoodModule::Instance().FindAllFoodByLevel(SlotModule::Instance().GetSlotLevel(buildingID)))
        book.AddHandBook(food);
}

void RestaurantUI::GetMoney() {
    auto& food = FoodModule::Instance();
    // The sum is held before the store is cleared; at 0 nothing is paid or cleared.
    const int money = food.GetSellMoney();
    if (money <= 0) return;
    MyTool::AddOneItem(1, money);
    food.ClearSellMoney();
    ShopHooks::SetText(sellMoneyText, std::to_string(food.GetSellMoney()));
}

void RestaurantUI::RegisterComponent() {
    using engine::Field;
    using T = RestaurantUI;
    auto fields = Fields<T>();
    fields.push_back(Field<T>("kitchenSlots", &T::kitchenSlots));
    fields.push_back(Field<T>("foodSelling", &T::foodSelling));
    fields.push_back(Field<T>("rolePanel", &T::rolePanel));
    fields.push_back(Field<T>("restaurantScenes", &T::restaurantScenes));
    fields.push_back(Field<T>("closeSign", &T::closeSign));
    fields.push_back(Field<T>("sellMoneyText", &T::sellMoneyText));
    fields.push_back(Field<T>("getMoneyButton", &T::getMoneyButton));
    engine::ComponentRegistry::Register<T>("RestaurantUI", std::move(fields));
}
