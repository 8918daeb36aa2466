#pragma once
#include <map>
#include <string>

#include "tables/Module.h"

// The purchasing service. No payment with real money takes place in this game, so every
// operation does nothing; the module is made at the start of play (RootModule_Extern.InitModules)
// so that a store can be connected to a service later without changing the panels.
class IAPModule : public KoroFramework::Module<IAPModule> {
  public:
    // What a purchasing service tells of a product.
    struct Product {
        std::string productID;
    };

    void Init() override {}
    void Buy(const std::string&, const std::map<std::string, std::string>&) {}
    void ConfirmPurchase(const std::string&) {}
    void ConfirmPurchase(const Product&) {}
    bool IsInitialzed() const { return false; }
};
