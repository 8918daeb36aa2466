#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// One line of a merchant's stock: an item the merchant sells to the player (its sale side) or
// buys from the player (its wanted side), how many are still sold or wanted, and the coins per
// unit. isHighLowPrice marks a bargain on the sale side and a high bid on the wanted side.
// Saved as the class CargoSeri (no namespace) inside MarketSeri.
struct CargoSeri {
    std::int32_t cargoID = 0;
    std::int32_t count = 0;
    std::int32_t price = 0;
    bool isHighLowPrice = false;

    CargoSeri() = default;
    CargoSeri(std::int32_t cargoID, std::int32_t count, std::int32_t price, bool isHighLowPrice)
        : cargoID(cargoID), count(count), price(price), isHighLowPrice(isHighLowPrice) {}

    bool operator==(const CargoSeri&) const = default;
};
NRBF_RECORD(CargoSeri, "CargoSeri", NRBF_FIELD(cargoID), NRBF_FIELD(count), NRBF_FIELD(price),
            NRBF_FIELD(isHighLowPrice));
