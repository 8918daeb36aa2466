#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "state/AdReason.h"

// The detail of a waiting pig, UI_ShowPubRolesDetail [window, pig]: its numbers, traits, fight
// numbers and the gifts it asks for. The numbers are rolled the first time a pig is shown and kept
// (RoleRecycleModule), so every look shows the same ones and the pig joins with them.
//
// Invite with gifts: "礼物不足" when short, "没有足够的房间" without a free bed, else a confirmation
// that pays the gifts (all or nothing) and seats the pig. Invite with diamonds (3, 6, 12, 20, 30 by
// Potential 1 to 5), or an ad for Potential 1: the offer dialog; the pig joins only on a paid
// answer. A pig that has left the pub meanwhile is not seated twice.
class PubRoleDetail : public KoroGame::KoroFrame {
  public:
    int roleID = 0;
    bool notEnoughGift = false;

    // Template fields.
    engine::Ref<engine::Text> nameText;
    std::vector<engine::Ref<engine::Text>> tagsText;
    engine::Ref<engine::Text> powText, inteText, dilText, lucText;
    engine::Ref<engine::Text> hpText, apText, critRateText, attackSpeedText, moveSpeedText;
    std::vector<engine::Ref<engine::GameObject>> giftBars;
    engine::Ref<engine::Text> introduceText;
    engine::Ref<engine::Image> rolePic;
    engine::Ref<engine::GameObject> closeButton, inviteButton, adInviteButton;

    static constexpr int kButtonSound = 3;
    static constexpr int kCloseSound = 5;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void InviteRole();
    static int GetInvitedDiamondCount(int roleID);
    void AdEvent(AdReason reason, bool success);
    void DiamondEvent();
    void Close(NoticeEnum id, engine::Args& args);
    void Close();

    // The pig leaves the pub and joins the player (its kept numbers), the pub panel rebuilds and
    // the detail closes. False, with a log, for a pig that is no longer waiting.
    static bool Join(int roleID);

    static void RegisterComponent();

  protected:
    void OnEnable() override;

  private:
    void Invite();
    void AdInvite();
};
