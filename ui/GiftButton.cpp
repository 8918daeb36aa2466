/*
 * Keeps the amount on a gift button up to date and turns a press into an ad offer. While enabled,
 * the button reads Amount again on each CHECKRESOURCESGIFT.
 */
#include "ui/GiftButton.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/NumberText.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "tables/FrameData.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

// The ad offer of a gift: the dialog with the reason ResourceGift and the reward action, no
// diamond action, no time jump.
void OfferAd(AdCallback onAd) {
    KoroFramework::PlaySound(KoroFramework::Sound::tap);
    KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ADCommon, AdReason::ResourceGift, std::move(onAd),
                                   std::function<void()>(), false, 0);
}

}  // namespace

void GiftButton::Refresh() {
    if (countText) countText->SetText(engine::NumberText::Format("+{0}", Amount()));
}

void GiftButton::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CHECKRESOURCESGIFT, NoticeCall(this, &GiftButton::OnCheck));
    // The action is fetched once per enabling and kept in the listener. OfferAd takes it by value,
    // so each press moves from a fresh copy and the kept one stays usable.
    PanelButtons::Rebind(button, [action = RewardAction()] { OfferAd(action); });
    // Notices sent while the button was disabled did not reach it, so the amount is read again
    // here.
    Refresh();
}

void GiftButton::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CHECKRESOURCESGIFT, NoticeCall(this, &GiftButton::OnCheck));
}

void GiftButton::OnCheck(NoticeEnum, engine::Args&) {
    Refresh();
}
