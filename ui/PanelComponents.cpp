#include "ui/PanelComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/AgeTipsUI.h"
#include "ui/GetPigUI.h"
#include "ui/HealthyGameUI.h"
#include "ui/LoadingUI.h"
#include "ui/OpenAnimUI.h"
#include "ui/OpenLogoUI.h"
#include "ui/PlotUI.h"
#include "ui/RewardBag.h"
#include "ui/Story.h"

void RegisterPanelComponents() {
    using engine::ComponentRegistry;
    using engine::Field;
    ComponentRegistry::Register<HealthyGameUI>("HealthyGameUI");
    ComponentRegistry::Register<OpenLogoUI>("OpenLogoUI");
    ComponentRegistry::Register<AgeTipsUI>("AgeTipsUI",
                                           {Field<AgeTipsUI>("closeButton", &AgeTipsUI::closeButton)});
    ComponentRegistry::Register<LoadingUI>("LoadingUI", {Field<LoadingUI>("tipsText", &LoadingUI::tipsText)});
    ComponentRegistry::Register<OpenAnimUI>("OpenAnimUI",
                                            {Field<OpenAnimUI>("jumpButton", &OpenAnimUI::jumpButton)});
    ComponentRegistry::Register<PlotUI>("PlotUI", {Field<PlotUI>("plotParent", &PlotUI::plotParent),
                                                   Field<PlotUI>("nextButton", &PlotUI::nextButton),
                                                   Field<PlotUI>("jumpButton", &PlotUI::jumpButton)});
    Story::RegisterComponent();
    RewardBag::RegisterComponent();
    GetPigUI::RegisterComponent();
}
