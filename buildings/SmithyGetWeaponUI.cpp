/*
 * Shows the weapon a forge produced and lets the player swap it once for another. Init adds the
 * piece to stock before anything is painted. The retry button offers an ad or a payment, and
 * success in either ends in Redraw, which exchanges the stocked piece and repaints the window. The
 * flag redrawn_ limits this to one exchange and is set only once a replacement has been found.
 */
#include "buildings/SmithyGetWeaponUI.h"

#include "buildings/TimedWork.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "state/MyTool.h"
#include "state/WeaponModule.h"

using KoroGame::WeaponModule;

void SmithyGetWeaponUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    weaponID = engine::Arg<int>(args, 1);
    weaponDrawingID = engine::Arg<int>(args, 2);
    // Each Init adds one piece, so running it a second time for the same result would stock the
    // weapon twice.
    WeaponModule::Instance().AddWeapon(weaponID, 1);
    // With at most one weapon to draw for this drawing there is no different piece to offer, so
    // the retry button is hidden.
    if (retryButton && WeaponModule::Instance().GetLevelWeaponCount(weaponDrawingID) <= 1)
        retryButton->gameObject().SetActive(false);
    Show();
}

void SmithyGetWeaponUI::OnEnable() {
    if (retryButton) {
        // Enabling the window again would otherwise stack a second listener and handle one click
        // twice.
        retryButton->onClick.RemoveAllListeners();
        retryButton->onClick.AddListener([this] {
            if (redrawn_) return;
            TimedWork::PlaySound(3);
            // The dialog may answer after this window is gone: the handle then reads as empty.
            engine::Ref<SmithyGetWeaponUI> self(this);
            AdCallback onAd = [self](AdReason reason, bool success) {
                if (self) self->AdEvent(reason, success);
            };
            std::function<void()> onDiamond = [self] {
                if (self) self->DiamondEvent();
            };
            ShowFrame(FrameData::FrameEnum::UI_ADCommon, AdReason::WeaponUpdate, onAd, onDiamond, false,
                      kRetryPrice);
        });
    }
    if (getButton) {
        getButton->onClick.RemoveAllListeners();
        getButton->onClick.AddListener([this] {
            got = true;
            MyTool::ShowOneReward(weaponID, 1);
            HideFrame(frameEnum);
        });
    }
}

void SmithyGetWeaponUI::Show() {
    if (nameText) nameText->SetText(MyTool::GetItemName(weaponID));
    if (messageText) messageText->SetText(MyTool::GetItemMessage(weaponID));
    if (colorBox) colorBox->color = MyTool::GetLevelColor(MyTool::GetItemLevel(weaponID)).ToColor();
    if (rewardPic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(weaponID);
        rewardPic->SetSprite(picture ? picture->path : std::string());
    }
}

void SmithyGetWeaponUI::AdEvent(AdReason, bool success) {
    if (success) Redraw();
}

void SmithyGetWeaponUI::DiamondEvent() {
    Redraw();
}

void SmithyGetWeaponUI::Redraw() {
    if (redrawn_) return;  // one re-draw per result
    auto& weapons = WeaponModule::Instance();
    const int next = weapons.GetRandomWeapon(weaponDrawingID, weaponID);
    // No other piece was found: the old one stays in stock and redrawn_ stays false, so the retry
    // is not used up.
    if (next == 0) return;
    redrawn_ = true;
    // The old piece leaves only after its replacement is known, so a failed draw costs the player
    // nothing from stock.
    weapons.ReduceWeapon(weaponID, 1);
    // The forged piece was counted for the tasks when it came; its replacement is not another.
    weapons.ReturnWeapon(next, 1);
    weaponID = next;
    if (retryButton) retryButton->gameObject().SetActive(false);
    Show();
}

void SmithyGetWeaponUI::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void SmithyGetWeaponUI::RegisterComponent() {
    using engine::Field;
    using T = SmithyGetWeaponUI;
    engine::ComponentRegistry::Register<T>(
        "SmithyGetWeaponUI",
        {Field<T>("colorBox", &T::colorBox), Field<T>("rewardPic", &T::rewardPic),
         Field<T>("nameText", &T::nameText), Field<T>("messageText", &T::messageText),
         Field<T>("retryButton", &T::retryButton), Field<T>("getButton", &T::getButton)});
}
