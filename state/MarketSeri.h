#pragma once
#include <utility>
#include <vector>

#include "engine/nrbf/Record.h"
#include "state/CargoSeri.h"

// One merchant's stock, of the market or of a travelling tradesman: the lines it sells to the
// player and the lines it buys from the player, each in the order they were made. Saved as the
// class MarketSeri (no namespace), with List<CargoSeri> for both sides.
struct MarketSeri {
    std::vector<CargoSeri> cargoForSale;
    std::vector<CargoSeri> cargoWanted;

    MarketSeri() = default;
    MarketSeri(std::vector<CargoSeri> forSale, std::vector<CargoSeri> wanted)
        : cargoForSale(std::move(forSale)), cargoWanted(std::move(wanted)) {}

    // The side of the stock: the sale lines (forSale true) or the wanted lines.
    std::vector<CargoSeri>& Side(bool forSale) { return forSale ? cargoForSale : cargoWanted; }
    const std::vector<CargoSeri>& Side(bool forSale) const { return forSale ? cargoForSale : cargoWanted; }

    bool operator==(const MarketSeri&) const = default;
};
NRBF_RECORD(MarketSeri, "MarketSeri", NRBF_FIELD(cargoForSale), NRBF_FIELD(cargoWanted));
