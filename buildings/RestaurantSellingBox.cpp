/*
 * Shows one dish of the counter and turns its two buttons and the end of a sale into stock
 * changes, frames or notices. The panel empties each box with Init and then fills some with Set,
 * so a box without a dish stays empty. On a sale the panel has already taken the portion from the
 * stock; the box plays the animation, and Update waits for its end before asking for a rebuild.
 */
#include "buildings/RestaurantSellingBox.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/anim/Animator.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/BagType.h"
#include "state/FoodModule.h"
#include "state/RoleModule.h"
#include "tables/FoodData.h"

using KoroFramework::NoticeTool;
using namespace KoroGame;

void RestaurantSellingBox::OnEnable() {
    MapButtons::Bind(addButton, [this] {
        if (!RoleModule::Instance().HaveWorkingRole(buildingID)) {
            ShopHooks::Message("缺少猪猪");
            return;
        }
        MapButtons::PlaySound(kAddSound);
        KoroFrame::ShowFrame(FrameData::FrameEnum::UI_Bag, BagType::food);
    });
    MapButtons::Bind(removeButton, [this] {
        MapButtons::PlaySound(kRemoveSound);
        FoodModule::Instance().RemoveFoodAndAddToAnotherDic(foodID, true);
        NoticeTool::Broadcast(NoticeEnum::UPDATERESTAURANT);
    });
}

void RestaurantSellingBox::Init(int id) {
    buildingID = id;
    foodID = 0;
    MapButtons::SetShown(foodBox, false);
    MapButtons::SetShown(removeButton, false);
}

// An id without a row still shows the box with its count and remove button; the frame colour and
// picture stay as they were.
void RestaurantSellingBox::Set(int id) {
    foodID = id;
    MapButtons::SetShown(foodBox, true);
    auto row = FoodData::GetData(id);
    if (row) {
        if (foodBox)
            if (auto* frame = foodBox->GetComponent<engine::Image>())
                frame->color = MyTool::GetLevelColor(row->FoodLevel.Value()).ToColor();
        ShopHooks::SetSprite(itemImage, row->Picture);
    }
    ShopHooks::SetText(countText, std::to_string(FoodModule::Instance().FindFoodCount(id, true)));
    MapButtons::SetShown(removeButton, true);
}

void RestaurantSellingBox::SellAnim() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("sell");
    check = true;
}

void RestaurantSellingBox::Update() {
    if (!check) return;
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (animator) {
        info = animator->CurrentStateName();
        // Just after the trigger the animator may still report the former state, so another name
        // means waiting, as does a time below 1.
        if (info != "foodselling_down" || animator->NormalizedTime() < 1) return;
    }
    // Cleared before the broadcast so that one sale sends one notice; later frames return at the
    // top.
    check = false;
    NoticeTool::Broadcast(NoticeEnum::UPDATERESTAURANT);
}

void RestaurantSellingBox::RegisterComponent() {
    using engine::Field;
    using T = RestaurantSellingBox;
    engine::ComponentRegistry::Register<T>(
        "RestaurantSellingBox", {Field<T>("foodBox", &T::foodBox), Field<T>("itemImage", &T::itemImage),
                                 Field<T>("countText", &T::countText), Field<T>("addButton", &T::addButton),
                                 Field<T>("removeButton", &T::removeButton)});
}
