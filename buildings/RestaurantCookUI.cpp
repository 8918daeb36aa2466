/*
 * Keeps one choice, a dish and its number of portions, and redraws the dialog from it in Refresh.
 * Init opens a tab, ShowList fills the cells and clicks the first one, and that click comes back
 * as two notices that place the marker and set foodID. The notices must therefore be registered by
 * the time Init runs, or no dish gets chosen. StartCooking uses the shortage flag left by the last
 * Refresh, then tests the kitchen and the cook before it pays and adds the timer.
 */
#include "buildings/RestaurantCookUI.h"

#include "buildings/MapButtons.h"
#include "buildings/RestaurantCookBox.h"
#include "buildings/ShopHooks.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/DataModule.h"
#include "state/FoodModule.h"
#include "state/ItemsModule.h"
#include "state/PayModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/FoodData.h"

using engine::NumberText;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using namespace KoroGame;

namespace {

// The ingredient lines of `portions` portions of the dish (entries of id 0 skipped).
std::vector<ItemSeri> Ingredients(const FoodData& row, int portions) {
    std::vector<ItemSeri> out;
    for (std::size_t j = 0; j < row.Resources.size(); ++j) {
        const int id = row.Resources[j].Value();
        if (id == 0) continue;
        // A Count list shorter than Resources gives 0 here, so the line stays but asks for
        // nothing. Otherwise the amount grows with the portions: 2 per portion and 3 portions give
        // a line of 6.
        const int each = j < row.Count.size() ? row.Count[j].Value() : 0;
        out.push_back(ItemSeri(id, each * portions));
    }
    return out;
}

}  // namespace

// Registers the two notices a cell sends on a click and binds the fixed buttons. The tab buttons
// are bound in Init instead.
void RestaurantCookUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATERESTAURANTCOOK,
                               NoticeCall(this, &RestaurantCookUI::UpdateRestaurantCook));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATECOOKSELECTSIGN,
                               NoticeCall(this, &RestaurantCookUI::UpdateSelectSign));
    MapButtons::Bind(closeButton, [this] {
        MapButtons::PlaySound(kCloseSound);
        Close();
    });
    MapButtons::Bind(addButton, [this] {
        MapButtons::PlaySound(kCountSound);
        // Refresh hides the add button at 10 and the reduce button at 1, but the handlers hold the
        // range themselves, so count stays within 1 to 10 even if a click gets through.
        if (count < kMaxCount) ++count;
        Refresh();
    });
    MapButtons::Bind(reduceButton, [this] {
        MapButtons::PlaySound(kCountSound);
        if (count > 1) --count;
        Refresh();
    });
    MapButtons::Bind(startButton, [this] { StartCooking(); });
}

// Mirrors OnEnable pair by pair; a notice left registered would still call into a disabled dialog.
void RestaurantCookUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATERESTAURANTCOOK,
                                 NoticeCall(this, &RestaurantCookUI::UpdateRestaurantCook));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATECOOKSELECTSIGN,
                                 NoticeCall(this, &RestaurantCookUI::UpdateSelectSign));
}

// The ids start at argument 1 because argument 0 is the window. The order matters: the tabs, the
// count and the hidden panels are set up first, since the ClickTab at the end already runs through
// to Refresh.
void RestaurantCookUI::Init(engine::Args& args) {
    buildingID = engine::Arg<int>(args, 1);
    buildingLevel = SlotModule::Instance().GetSlotLevel(buildingID);
    kitchenID = engine::Arg<int>(args, 2);
    notEnoughResoucres = false;
    for (const auto& tab : lvButton)
        MapButtons::SetShown(tab, false);
    // Capped by the tabs the template has: level 2 with 5 tabs shows two, level 6 shows all five.
    const int tabs = std::min<int>(buildingLevel, static_cast<int>(lvButton.size()));
    for (int j = 0; j < tabs; ++j)
        MapButtons::SetShown(lvButton[j], true);
    // UpdateRestaurantCook resets the count just for a different dish, so a second Init that lands
    // on the same dish needs this reset.
    count = 1;
    MapButtons::SetShown(selectSign, false);
    for (int j = 0; j < static_cast<int>(lvButton.size()); ++j)
        MapButtons::Bind(lvButton[j], [this, j] { ClickTab(j); });
    // Both panels stay hidden until Refresh shows them, which takes a chosen dish.
    MapButtons::SetShown(foodPanel, false);
    MapButtons::SetShown(addPanel, false);
    // Opens the highest tab on show. With level 0 there is no tab, so nothing is listed or chosen.
    if (tabs > 0) ClickTab(tabs - 1);
}

void RestaurantCookUI::ClickTab(int j) {
    MapButtons::PlaySound(kTabSound);
    // Tabs count from 0 and recipe levels from 1: tab 0 lists level 1.
    ShowList(j + 1);
}

void RestaurantCookUI::ShowList(int level) {
    for (int j = 0; j < static_cast<int>(selectedLvButton.size()); ++j)
        MapButtons::SetShown(selectedLvButton[j], level == j + 1);
    const std::vector<int> recipes = FoodModule::Instance().FindAllFoodByLevel(level);
    // Cells are hidden first and then shown one per recipe, so a short list leaves no cells over
    // from a longer one.
    for (const auto& cell : foodBoxes)
        MapButtons::SetShown(cell, false);
    RestaurantCookBox* first = nullptr;
    for (std::size_t k = 0; k < recipes.size(); ++k) {
        // Recipes beyond the cells of the template are not listed. A missing cell ends the loop as
        // well, so the log names the first recipe left out and not those after it.
        if (k >= foodBoxes.size() || !foodBoxes[k]) {
            engine::Log::Error("RestaurantCookUI: no food cell for recipe " + std::to_string(recipes[k]));
            break;
        }
        foodBoxes[k]->SetActive(true);
        if (auto* box = foodBoxes[k]->GetComponent<RestaurantCookBox>()) {
            box->Set(recipes[k]);
            if (!first) first = box;
        }
    }
    // Stands in for the player's click, after the cells are filled. A level without recipes clicks
    // nothing and leaves the earlier choice in place.
    if (first) first->Click();
}

void RestaurantCookUI::UpdateSelectSign(NoticeEnum, engine::Args& args) {
    const engine::Vec3 at = engine::Arg<engine::Vec3>(args, 0);
    if (!selectSign) return;
    selectSign->SetActive(true);
    selectSign->transform().SetPosition(at);
}

void RestaurantCookUI::UpdateRestaurantCook(NoticeEnum, engine::Args& args) {
    const int id = engine::Arg<int>(args, 0);
    // Another dish starts again at 1 portion, while a click on the dish already chosen keeps the
    // portions.
    if (id != foodID) count = 1;
    foodID = id;
    Refresh();
}

void RestaurantCookUI::Refresh() {
    // Rebuilt from the stock on each call, for StartCooking to read. A dish without a table row
    // returns below with the flag still false; StartCooking tests for the row itself.
    notEnoughResoucres = false;
    auto& food = FoodModule::Instance();
    ShopHooks::SetText(countNowText, std::to_string(count));
    ShopHooks::SetText(countNeedText, NumberText::Format(ShopHooks::Tr("材料份数"), count));
    // Adds up both stocks, the counter (true) and the bag (false).
    ShopHooks::SetText(countHaveText,
                       ShopHooks::Tr("当前拥有") + std::to_string(food.FindFoodCount(foodID, true) +
                                                                  food.FindFoodCount(foodID, false)));
    MapButtons::SetShown(reduceButton, count > 1);
    MapButtons::SetShown(addButton, count < kMaxCount);
    MapButtons::SetShown(foodPanel, true);
    MapButtons::SetShown(addPanel, true);
    ShopHooks::TintByLevel(foodBox, MyTool::GetItemLevel(foodID));
    auto row = FoodData::GetData(foodID);
    if (!row) return;
    ShopHooks::SetSprite(foodPic, row->Picture);
    ShopHooks::SetText(nameText, MyTool::GetItemName(foodID));
    ShopHooks::SetText(messageText, MyTool::GetItemMessage(foodID));
    ShopHooks::SetText(valueText, NumberText::Format(ShopHooks::Tr("价值"), MyTool::GetItemPrice(foodID)));
    auto& items = ItemsModule::Instance();
    for (std::size_t j = 0; j < resources.size(); ++j) {
        // A template row past the end of the recipe reads as id 0 and is hidden like an empty
        // entry.
        const int id = j < row->Resources.size() ? row->Resources[j].Value() : 0;
        if (id == 0) {
            MapButtons::SetShown(resources[j], false);
            continue;
        }
        MapButtons::SetShown(resources[j], true);
        if (j < resourcesPic.size()) ShopHooks::SetItemPicture(resourcesPic[j], id);
        if (j < resourcesNameText.size()) ShopHooks::SetText(resourcesNameText[j], MyTool::GetItemName(id));
        // For all portions together: 3 per portion and 4 portions need 12, so a stock of 12 is
        // enough and 11 is short.
        const int need = (j < row->Count.size() ? row->Count[j].Value() : 0) * count;
        const bool short_ = items.GetItemsCount(id) < need;
        if (short_) notEnoughResoucres = true;
        if (j < resourcesCountText.size())
            ShopHooks::SetText(resourcesCountText[j],
                               NumberText::Format(short_ ? "<color=#ff0000ff>X{0}</color>" : "X{0}", need));
    }
    // An ingredient beyond the rows of the template still counts.
    for (const ItemSeri& line : Ingredients(*row, count))
        if (items.GetItemsCount(line.itemID) < line.count) notEnoughResoucres = true;
    // One portion is rounded before it is multiplied: 10 seconds at factor 0.75 give 7.5, rounded
    // to 8, and 3 portions show 24, not 23. StartCooking has to keep the same order to match this
    // prediction.
    ShopHooks::SetText(predictTimeText, MyTool::TimeFormat(GetFinalTime(row->Time.Value()) * count));
}

// Takes the first role working in the building and the first entry of its bonus list. Without a
// cook, or with an empty list, the factor is 1, the full time.
float RestaurantCookUI::CookFactor(int buildingID) {
    const std::vector<int> cooks = RoleModule::Instance().GetWokringRole(buildingID);
    if (cooks.empty()) return 1.0f;
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(cooks.front());
    float factor = 1.0f - (bonus.empty() ? 0.0f : bonus[0]);
    // A bonus of 0.97 would leave 0.03 and is raised to 0.05. Without this floor a bonus of 1 or
    // more would make the factor zero or negative.
    if (factor < kLeastFactor) {
        engine::Log::Info("触发最高加成");
        factor = kLeastFactor;
    }
    return factor;
}

// Time of one portion with the cook's bonus: 600 seconds and a bonus of 0.1 give 540. Callers
// multiply by the portions.
int RestaurantCookUI::GetFinalTime(int normalTime) const {
    const float factor = CookFactor(buildingID);
    const int result = MyTool::ToIntMidpointRounding(factor * static_cast<float>(normalTime));
    engine::Log::Info(
        NumberText::Format("做菜时间加成测试，原时间{0},gain{1},最终时间{2}", normalTime, factor, result));
    return result;
}

void RestaurantCookUI::StartCooking() {
    auto row = FoodData::GetData(foodID);
    if (!row) return;
    // The flag is as old as the last Refresh. It gives the player an early message; Pay compares
    // the stock again below.
    if (notEnoughResoucres) {
        ShopHooks::Message("资源不足");
        return;
    }
    auto& timers = TimerModule::Instance();
    // A kitchen holds one dish: a second start (or a stale dialog) takes nothing.
    if (timers.HaveKey(kitchenID)) {
        engine::Log::Warning("RestaurantCookUI: kitchen " + std::to_string(kitchenID) +
                             " already holds a dish");
        Close();
        return;
    }
    // The kitchen's cook button makes the same test before it opens this dialog. It is repeated
    // because CookFactor falls back to 1 without a cook, so the dish would otherwise start at the
    // full time.
    if (!RoleModule::Instance().HaveWorkingRole(buildingID)) {
        ShopHooks::Message("缺少猪猪");
        return;
    }
    const int seconds = GetFinalTime(row->Time.Value()) * count;
    // Paid whole or not at all: the payment compares every ingredient before it takes one.
    if (!PayModule::Instance().Pay(Ingredients(*row, count))) return;
    MapButtons::PlaySound(kStartSound);
    // Added after the payment, so a refused payment leaves the kitchen empty. The key is the
    // kitchen id, by which the kitchen's panel and the collect dialog find the dish and its
    // portions again.
    timers.AddTimer(kitchenID, foodID, engine::Clock::Now(), seconds, count, false);
    // Counts portions, not starts: one start with 5 portions adds 5.
    DataModule::Instance().AddDataCount(DataType::cookCount, count);
    NoticeTool::Broadcast(NoticeEnum::UPDATERESTAURANT);
    Close();
}

void RestaurantCookUI::Close(NoticeEnum, engine::Args&) {
    Close();
}

void RestaurantCookUI::Close() {
    HideFrame(frameEnum);
}

void RestaurantCookUI::RegisterComponent() {
    using engine::Field;
    using T = RestaurantCookUI;
    // Lists the references the template fills. The ids, the level, the count and the shortage flag
    // are left out, as the code sets them while the dialog runs.
    engine::ComponentRegistry::Register<T>("RestaurantCookUI",
                                           {Field<T>("foodPanel", &T::foodPanel),
                                            Field<T>("foodBox", &T::foodBox),
                                            Field<T>("foodPic", &T::foodPic),
                                            Field<T>("nameText", &T::nameText),
                                            Field<T>("valueText", &T::valueText),
                                            Field<T>("messageText", &T::messageText),
                                            Field<T>("resources", &T::resources),
                                            Field<T>("resourcesPic", &T::resourcesPic),
                                            Field<T>("resourcesNameText", &T::resourcesNameText),
                                            Field<T>("resourcesCountText", &T::resourcesCountText),
                                            Field<T>("lvButton", &T::lvButton),
                                            Field<T>("selectedLvButton", &T::selectedLvButton),
                                            Field<T>("foodBoxes", &T::foodBoxes),
                                            Field<T>("selectSign", &T::selectSign),
                                            Field<T>("addPanel", &T::addPanel),
                                            Field<T>("countNowText", &T::countNowText),
                                            Field<T>("countNeedText", &T::countNeedText),
                                            Field<T>("addButton", &T::addButton),
                                            Field<T>("reduceButton", &T::reduceButton),
                                            Field<T>("countHaveText", &T::countHaveText),
                                            Field<T>("predictTimeText", &T::predictTimeText),
                                            Field<T>("closeButton", &T::closeButton),
                                            Field<T>("startButton", &T::startButton)});
}
