/*
 * Registers the components of the school, smithy and trade windows in one call by running each
 * class's own RegisterComponent. Nothing is found automatically: a further component for these
 * windows needs both its include and its line in the function to be registered here.
 */
#include "buildings/WorkshopsComponents.h"

#include "buildings/BooksBag.h"
#include "buildings/BooksButton.h"
#include "buildings/SchoolSlot.h"
#include "buildings/SchoolUI.h"
#include "buildings/SmithyGetWeaponUI.h"
#include "buildings/SmithyResouce.h"
#include "buildings/SmithyUI.h"
#include "buildings/TradeRouteButton.h"
#include "buildings/TradeRouteTEM.h"
#include "buildings/TradeRoutesBag.h"
#include "buildings/TradeSlot.h"
#include "buildings/UI_Trade.h"

void RegisterWorkshopsComponents() {
    SchoolUI::RegisterComponent();
    SchoolSlot::RegisterComponent();
    BooksBag::RegisterComponent();
    BooksButton::RegisterComponent();
    SmithyUI::RegisterComponent();
    SmithyResouce::RegisterComponent();
    SmithyGetWeaponUI::RegisterComponent();
    UI_Trade::RegisterComponent();
    TradeSlot::RegisterComponent();
    TradeRoutesBag::RegisterComponent();
    TradeRouteButton::RegisterComponent();
    TradeRouteTEM::RegisterComponent();
}
