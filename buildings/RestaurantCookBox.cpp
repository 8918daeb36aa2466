/*
 * Turns its object into a button for one dish and reports a click through two notices, so the cell
 * needs no pointer to the dialog that listens.
 */
#include "buildings/RestaurantCookBox.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Math.h"
#include "framework/NoticeTool.h"
#include "tables/FoodData.h"

using KoroFramework::NoticeTool;

void RestaurantCookBox::Set(int id) {
    foodID = id;
    if (auto row = FoodData::GetData(id)) ShopHooks::SetSprite(itemImage, row->Picture);
    MapButtons::Bind(engine::Ref<engine::GameObject>(&gameObject()), [this] { Click(); });
}

// The dialog's ShowList also calls this to choose the first dish of a tab, so the sound plays and
// the marker moves then too.
void RestaurantCookBox::Click() {
    MapButtons::PlaySound(kClickSound);
    NoticeTool::Broadcast(NoticeEnum::UPDATECOOKSELECTSIGN,
                          engine::Args{engine::Box(gameObject().transform().Position())});
    NoticeTool::Broadcast(NoticeEnum::UPDATERESTAURANTCOOK, engine::Args{engine::Box(foodID)});
}

void RestaurantCookBox::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<RestaurantCookBox>(
        "RestaurantCookBox", {Field<RestaurantCookBox>("itemImage", &RestaurantCookBox::itemImage)});
}
