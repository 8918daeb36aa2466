#pragma once
#include <cstdint>
#include <string>

#include "engine/nrbf/Record.h"
#include "tables/WeaponData.h"

// The saved stock entry of one equipment id (a weapon, shield or tool): how many the player
// holds, and the item's level, name and four bonuses as the table gave them when the entry was
// made. Those copies are not refreshed later; the bonuses a pig gets are read from WeaponData at
// the time it equips.
struct WeaponSeri {
    std::int32_t weaponID = 0;
    std::int32_t weaponLevel = 0;
    std::string weaponName;
    std::int32_t power = 0;
    std::int32_t intelligence = 0;
    std::int32_t diligent = 0;
    std::int32_t luck = 0;
    std::int32_t count = 0;

    WeaponSeri() = default;
    // An entry of `count` items of the id, its other fields copied from the id's WeaponData row
    // (left 0 and empty when the row is missing; the table logs that).
    WeaponSeri(std::int32_t weaponID, std::int32_t count) : weaponID(weaponID), count(count) {
        auto row = WeaponData::GetData(weaponID);
        if (!row) return;
        weaponLevel = row->Level.Value();
        weaponName = row->Name;
        power = row->Power.Value();
        intelligence = row->Intelligence.Value();
        diligent = row->Diligent.Value();
        luck = row->Luck.Value();
    }

    bool operator==(const WeaponSeri&) const = default;
};
NRBF_RECORD(WeaponSeri, "WeaponSeri", NRBF_FIELD(weaponID), NRBF_FIELD(weaponLevel), NRBF_FIELD(weaponName),
            NRBF_FIELD(power), NRBF_FIELD(intelligence), NRBF_FIELD(diligent), NRBF_FIELD(luck),
            NRBF_FIELD(count));
