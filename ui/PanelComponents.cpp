/*
 * Registers the game's panel components with the engine's registry in a single pass. A few classes
 * are registered directly, with their names and fields written out in the function, while the rest
 * supply a static RegisterComponent that keeps the field list beside the class. No panel object is
 * needed for this, since the direct calls pass only types, names and pointers to members. A class
 * added to the list needs both its header above and a call below.
 */
#include "ui/PanelComponents.h"

#include "engine/ComponentRegistry.h"
#include "lands/RolePanel.h"
#include "ui/AchievementBox.h"
#include "ui/AchievementUI.h"
#include "ui/AgeTipsUI.h"
#include "ui/Bag.h"
#include "ui/BagBox.h"
#include "ui/BagMessage.h"
#include "ui/BaseButton.h"
#include "ui/BaseTab.h"
#include "ui/ClassPigUI.h"
#include "ui/DayGiftButton.h"
#include "ui/DiamondGift.h"
#include "ui/DynamicContentSize.h"
#include "ui/EndingUI.h"
#include "ui/FertilizerMonsterFenceUI.h"
#include "ui/FoodDetailUI.h"
#include "ui/GMUI.h"
#include "ui/GeneralIcon.h"
#include "ui/GeneralUI.h"
#include "ui/GetCoffeeUI.h"
#include "ui/GetPigUI.h"
#include "ui/GuideDialogUI.h"
#include "ui/GuideHighlightMask.h"
#include "ui/GuideMaskUI.h"
#include "ui/HandBookUI.h"
#include "ui/HealthyGameUI.h"
#include "ui/HomeScene.h"
#include "ui/ItemDetailUI.h"
#include "ui/KingGiftBox.h"
#include "ui/KoroMaskManager.h"
#include "ui/LanguageUI.h"
#include "ui/LoadingUI.h"
#include "ui/LocationTipsUI.h"
#include "ui/MaskAllUI.h"
#include "ui/MessageCenter.h"
#include "ui/MonsterBag.h"
#include "ui/OpenAnimUI.h"
#include "ui/OpenLogoUI.h"
#include "ui/PlayerDataUI.h"
#include "ui/PlotUI.h"
#include "ui/Remind.h"
#include "ui/ResourceGift.h"
#include "ui/RewardBag.h"
#include "ui/RoleBag.h"
#include "ui/RoleBox.h"
#include "ui/RoleDetail.h"
#include "ui/SettingUI.h"
#include "ui/StoreUI.h"
#include "ui/Story.h"
#include "ui/TaskBag.h"
#include "ui/TaskBox.h"
#include "ui/TaskButton.h"
#include "ui/TaskDetail.h"
#include "ui/TaskRewardBox.h"
#include "ui/TestFrame.h"
#include "ui/TopFence.h"
#include "ui/Tutorial.h"
#include "ui/UTPRUI.h"

// Takes no input and has no branches, so one call goes through the entire list.
void RegisterPanelComponents() {
    using engine::ComponentRegistry;
    using engine::Field;
    // These two pass no field list, so nothing on them is offered to templates by name.
    ComponentRegistry::Register<HealthyGameUI>("HealthyGameUI");
    ComponentRegistry::Register<OpenLogoUI>("OpenLogoUI");
    // The quoted field name is separate from the C++ member: renaming the member is harmless to
    // templates while the string stays the same, but changing the string changes the name they
    // must use.
    ComponentRegistry::Register<AgeTipsUI>("AgeTipsUI",
                                           {Field<AgeTipsUI>("closeButton", &AgeTipsUI::closeButton)});
    ComponentRegistry::Register<LoadingUI>("LoadingUI", {Field<LoadingUI>("tipsText", &LoadingUI::tipsText)});
    ComponentRegistry::Register<OpenAnimUI>("OpenAnimUI",
                                            {Field<OpenAnimUI>("jumpButton", &OpenAnimUI::jumpButton)});
    // Each field has to be listed individually; a member added to the class is not picked up
    // unless it gets an entry here.
    ComponentRegistry::Register<PlotUI>("PlotUI", {Field<PlotUI>("plotParent", &PlotUI::plotParent),
                                                   Field<PlotUI>("nextButton", &PlotUI::nextButton),
                                                   Field<PlotUI>("jumpButton", &PlotUI::jumpButton)});
    ComponentRegistry::Register<EndingUI>("EndingUI",
                                          {Field<EndingUI>("closeButton", &EndingUI::closeButton)});
    // From here on the names and fields live with each class. The first two need the KoroFramework
    // qualifier because they are not in the global namespace.
    KoroFramework::GuideHighlightMask::RegisterComponent();
    KoroFramework::KoroMaskManager::RegisterComponent();
    GuideMaskUI::RegisterComponent();
    GuideDialogUI::RegisterComponent();
    Tutorial::RegisterComponent();
    Story::RegisterComponent();
    RewardBag::RegisterComponent();
    GetPigUI::RegisterComponent();
    // PagedFrame has no call in this list because its pure virtual methods rule out creating one.
    // Windows derived from it can add its members to their own fields through PagingFields.
    Bag::RegisterComponent();
    BagBox::RegisterComponent();
    BagMessage::RegisterComponent();
    ClassPigUI::RegisterComponent();
    GetCoffeeUI::RegisterComponent();
    HandBookBox::RegisterComponent();
    HandBookMessage::RegisterComponent();
    HandBookUI::RegisterComponent();
    PageDot::RegisterComponent();
    PageDots::RegisterComponent();
    RoleBox::RegisterComponent();
    RoleDetail::RegisterComponent();
    RolePanel::RegisterComponent();
    RolePanelWithMessage::RegisterComponent();
    BaseButton::RegisterComponent();
    BaseTab::RegisterComponent();
    FoodDetailUI::RegisterComponent();
    GeneralIcon::RegisterComponent();
    GeneralUI::RegisterComponent();
    ItemDetailUI::RegisterComponent();
    KingGiftBox::RegisterComponent();
    LanguageUI::RegisterComponent();
    LocationTipsUI::RegisterComponent();
    MaskAllUI::RegisterComponent();
    // Registers the text and button references but not the action or the coffee flag, which arrive
    // through Init's arguments.
    MessageCenter::RegisterComponent();
    Remind::RegisterComponent();
    RoleBag::RegisterComponent();
    SettingUI::RegisterComponent();
    TaskBag::RegisterComponent();
    TaskBox::RegisterComponent();
    TaskButton::RegisterComponent();
    TaskDetail::RegisterComponent();
    TaskRewardBox::RegisterComponent();
    TopFence::RegisterComponent();
    AchievementBox::RegisterComponent();
    AchievementUI::RegisterComponent();
    PlayerDataUI::RegisterComponent();
    // Both classes come from ui/MonsterBag.h and both are needed: the window finds MonsterBox on
    // its rows by type, and a row without that component stays unfilled.
    MonsterBox::RegisterComponent();
    MonsterBag::RegisterComponent();
    GMUI::RegisterComponent();
    GiftBagBox::RegisterComponent();
    InPurchasingBox::RegisterComponent();
    StoreUI::RegisterComponent();
    GiftBagDetailUI::RegisterComponent();
    DiamondGift::RegisterComponent();
    ResourceGift::RegisterComponent();
    DayGiftButton::RegisterComponent();
    DynamicContentSize::RegisterComponent();
    UTPRUI::RegisterComponent();
    TestFrame::RegisterComponent();
    HomeScene::RegisterComponent();
    FertilizerMonsterFenceUI::RegisterComponent();
}
