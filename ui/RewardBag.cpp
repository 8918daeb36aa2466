/*
 * Walks through a list of rewards, one line for each press of the next button. Init takes the list
 * and shows the first line; Show draws the line at indexNow and moves the index on, or closes the
 * window when no line is left. Items are described through MyTool by their id, and nothing here
 * changes what the player owns.
 */
#include "ui/RewardBag.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroFramework::PlaySound;
using KoroFramework::Sound;

void RewardBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    if (rewardBox) rewardBox->SetActive(false);
    rewards = engine::Arg<std::vector<RewardSeri>>(args, 1);
    // Show depends on this reset and on the list being stored first; a leftover index would skip
    // lines of the new list.
    indexNow = 0;
    Show();
}

void RewardBag::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEREWARDBAGUI, NoticeCall(this, &RewardBag::CloseRewardBagUI));
    if (nextButton) {
        nextButton->onClick.RemoveAllListeners();
        nextButton->onClick.AddListener([this] { Show(); });
    }
}

void RewardBag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEREWARDBAGUI,
                                 NoticeCall(this, &RewardBag::CloseRewardBagUI));
}

void RewardBag::CloseRewardBagUI(NoticeEnum, engine::Args&) {
    // Closes without the closing sound, which Show plays only when the player steps past the end.
    Close();
}

void RewardBag::Show() {
    if (indexNow >= static_cast<int>(rewards.size())) {
        PlaySound(Sound::closeWindow);
        Close();
        return;
    }
    PlaySound(Sound::unlock);
    if (rewardBox) {
        // Shown again so that its appearing clip plays for every line.
        rewardBox->SetActive(false);
        rewardBox->SetActive(true);
    }
    const RewardSeri& line = rewards[static_cast<std::size_t>(indexNow)];
    if (colorBox) colorBox->color = MyTool::GetLevelColor(line.itemLevel).ToColor();
    if (rewardPic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(line.itemID);
        // An item without a picture gets an empty path, so the previous line's picture does not
        // stay beside the new name.
        rewardPic->SetSprite(picture ? picture->path : std::string());
    }
    if (nameText) nameText->SetText(MyTool::GetItemName(line.itemID));
    if (messageText) messageText->SetText(MyTool::GetItemMessage(line.itemID));
    if (countText) countText->SetText("X" + std::to_string(line.count));
    ++indexNow;
}

void RewardBag::Close() {
    HideFrame(frameEnum);
}

void RewardBag::RegisterComponent() {
    using engine::Field;
    // indexNow is registered too, but Init sets it to 0, so a value from the template does not
    // change where the list starts.
    engine::ComponentRegistry::Register<RewardBag>("RewardBag",
                                                   {Field<RewardBag>("rewardBox", &RewardBag::rewardBox),
                                                    Field<RewardBag>("colorBox", &RewardBag::colorBox),
                                                    Field<RewardBag>("rewardPic", &RewardBag::rewardPic),
                                                    Field<RewardBag>("countText", &RewardBag::countText),
                                                    Field<RewardBag>("nameText", &RewardBag::nameText),
                                                    Field<RewardBag>("messageText", &RewardBag::messageText),
                                                    Field<RewardBag>("nextButton", &RewardBag::nextButton),
                                                    Field<RewardBag>("indexNow", &RewardBag::indexNow)});
}
