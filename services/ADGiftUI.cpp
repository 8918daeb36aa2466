/*
 * Offers one gift, fixed by the number passed at opening, and pays it out after the ad. Init picks
 * the variant and shows either its button or the no-ad text; OnGift starts the ad, and the ad's
 * callback calls Grant and then closes the window if it still exists. Grant is static and uses no
 * window state, so the gift is paid even when the window went away during the ad.
 */
#include "services/ADGiftUI.h"

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "services/RewardedAds.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "ui/PanelButtons.h"

void ADGiftUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    num = args.size() > 1 ? engine::Arg<int>(args, 1) : 0;
    const bool diamond = num == 1;
    // Asked once per opening, for the variant's own reason: with num 1 and an ad ready the diamond
    // button shows, with num 1 and none ready only noAdText does.
    const bool ready = RewardedAds::Ready(diamond ? AdReason::DayDiamond : AdReason::DayCoin);
    if (diamondButton) diamondButton->gameObject().SetActive(diamond && ready);
    if (coinButton) coinButton->gameObject().SetActive(!diamond && ready);
    if (noAdText) noAdText->SetActive(!ready);
    PanelButtons::Rebind(diamondButton, [this] { OnGift(true); });
    PanelButtons::Rebind(coinButton, [this] { OnGift(false); });
    PanelButtons::Rebind(closeButton, [this] { Close(); });
}

void ADGiftUI::OnGift(bool diamond) {
    engine::Ref<ADGiftUI> self(this);
    RewardedAds::Show(diamond ? AdReason::DayDiamond : AdReason::DayCoin, [self, diamond](AdReason) {
        Grant(diamond);
        if (self) self->Close();
    });
}

void ADGiftUI::Grant(bool diamond) {
    using KoroGame::PlayTimeModule;
    MyTool::AddOneItem(diamond ? KoroGame::ItemsModule::diamondID : KoroGame::ItemsModule::coinID,
                       diamond ? kDiamonds : kCoins);
    // The moment is saved before the broadcast, so a receiver that reads it finds the new time and
    // not the previous one.
    KoroGame::AccountModule::Instance().SaveStruct(
        diamond ? PlayTimeModule::GetDayDiamondSave() : PlayTimeModule::GetDayCoinSave(),
        engine::Clock::Now());
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::CHECKDAYREWARD);
}

void ADGiftUI::Close() {
    HideFrame(frameEnum);
}

void ADGiftUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<ADGiftUI>("ADGiftUI",
                                                  {Field<ADGiftUI>("diamondButton", &ADGiftUI::diamondButton),
                                                   Field<ADGiftUI>("coinButton", &ADGiftUI::coinButton),
                                                   Field<ADGiftUI>("closeButton", &ADGiftUI::closeButton),
                                                   Field<ADGiftUI>("noAdText", &ADGiftUI::noAdText)});
}
