/*
 * Grants a test account slots, items, currencies and single pieces of other goods. Install hands
 * SetUp to AccountModule as a callback; SetUp returns at once when the slot kDoneSlot is held, and
 * otherwise walks the data tables and passes the chosen ids to the modules that own them. The
 * grants go through the ordinary add operations, so their checks and side effects apply, such as
 * the handbook marks of AddFood.
 */
#include "state/HighLevelAccount.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "framework/AccountModule.h"
#include "state/AnimalModule.h"
#include "state/BookModule.h"
#include "state/DecorationModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/FoodModule.h"
#include "state/ItemsModule.h"
#include "state/SlotModule.h"
#include "state/TradeRoutesModule.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"
#include "tables/AnimalData.h"
#include "tables/BookData.h"
#include "tables/DecorationData.h"
#include "tables/FertilizerFodderData.h"
#include "tables/FoodData.h"
#include "tables/ItemsData.h"
#include "tables/SlotData.h"
#include "tables/TradeRoutesData.h"
#include "tables/WeaponData.h"
#include "tables/WeapondrawingData.h"

using namespace KoroGame;

namespace {

// The slot type of a SlotData row for the test account, or none for a row it does not get.
std::optional<SlotType> SlotTypeOf(const SlotData& row) {
    // For the types down to "zooCover" the text alone decides.
    const std::string& type = row.Type;
    if (type == "planting") return SlotType::planting;
    if (type == "fishFarming") return SlotType::fishFarming;
    if (type == "fishing") return SlotType::fishing;
    if (type == "mining") return SlotType::mining;
    if (type == "lumbering") return SlotType::lumbering;
    if (type == "zoo") return SlotType::zoo;
    if (type == "fishBridge") return SlotType::fishBridge;
    if (type == "farmCover") return SlotType::coverFarm;
    if (type == "zooCover") return SlotType::coverZoo;
    if (type == "seedTech" || type == "fertilizer" || type == "fodder" || type == "trading" ||
        type == "fryTech") {
        // For these five types the Note decides too: a "fodder" row noted "building" becomes
        // SlotType::building, and with another note it falls through to none.
        if (row.Note == "building") return SlotType::building;
    }
    return std::nullopt;
}

}  // namespace

void HighLevelAccount::Install() {
    AccountModule::SetHighLevelSetUp(&HighLevelAccount::SetUp);
}

void HighLevelAccount::SetUp(AccountModule& account) {
    SlotModule& slots = SlotModule::Instance();
    // Keeps a call on an account that holds this slot from adding the counts again.
    if (slots.HaveKey(kDoneSlot)) return;
    engine::Log::Info("test account " + account.GetUserID() + ": the full set-up is granted");

    for (int id : SlotData::GetKeys()) {
        std::shared_ptr<const SlotData> row = SlotData::GetData(id);
        if (!row) continue;
        if (std::optional<SlotType> type = SlotTypeOf(*row)) slots.AddSlot(id, SlotSeri(id, 1, *type));
    }

    GrantEveryItem(kItemCount);
    // Comes on top of GrantEveryItem: a currency whose row passes that filter receives both
    // amounts.
    for (int currency : {ItemsModule::coinID, 2, 3, ItemsModule::diamondID})
        ItemsModule::Instance().AddItems(currency, kCurrencyCount);
    GrantOneOfEveryKind();
    for (int id : DecorationData::GetKeys())
        DecorationModule::Instance().AddDecoration(id, kDecorationCount);
}

void HighLevelAccount::GrantEveryItem(int count) {
    ItemsModule& items = ItemsModule::Instance();
    // Skips item 9, rows below level 1 and rows whose Type is the text "null", an ordinary string
    // here and not a missing value.
    for (int id : ItemsData::Where(
             [](const ItemsData& r) { return r.ItemID != 9 && r.Level.Value() >= 1 && r.Type != "null"; }))
        items.AddItems(id, count);
}

void HighLevelAccount::GrantOneOfEveryKind() {
    for (int id : WeaponData::GetKeys())
        WeaponModule::Instance().AddWeapon(id, 1);
    for (int id : WeapondrawingData::GetKeys())
        WeaponDrawingModule::Instance().AddWeaponDrawing(id, 1);
    // The false puts the dishes into the kept stock, which also counts them for the collect tasks.
    for (int id : FoodData::GetKeys())
        FoodModule::Instance().AddFood(id, 1, false);
    for (int id : AnimalData::GetKeys())
        AnimalModule::Instance().AddAnimal(id);
    for (int id : BookData::GetKeys())
        BookModule::Instance().AddBook(id, 1);
    // Level 1 rows are left out; level 2 is the lowest granted.
    for (int id :
         FertilizerFodderData::Where([](const FertilizerFodderData& r) { return r.Level.Value() >= 2; }))
        FertilizerFodderModule::Instance().Add(id, 1);
    for (int id : TradeRoutesData::GetKeys())
        TradeRoutesModule::Instance().AddTradeRoute(id);
}
