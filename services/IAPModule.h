#pragma once
#include "tables/Module.h"

// The purchase module. No payment with real money takes place in this game, so its Init and
// its operations do nothing; it exists from the start of play (RootModule_Extern.InitModules)
// because the store catalogue reads it.
class IAPModule : public KoroFramework::Module<IAPModule> {
  public:
    void Init() override {}
};
