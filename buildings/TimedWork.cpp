/*
 * Gives timed work places their shared rules and dialogs without keeping any state: each call asks
 * the timer and role modules again. StateOf and ShowCountdown read the timer under a place's key,
 * and SpeedUp changes that timer once its dialog reports back. Worker finds the pig of a place,
 * whose id then serves the bonus and stamina functions. Windows open through KoroFrame and sounds
 * go out as notices.
 */
#include "buildings/TimedWork.h"

#include <vector>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "framework/AccountModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "lands/RolePanel.h"
#include "state/BagType.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/RootModule.h"

using KoroGame::TimerModule;

namespace TimedWork {

namespace {
constexpr const char* kCardTemplate = "ui/roles/RolePanel";
}  // namespace

// The key is tested first, so that a missing timer counts as idle and not as one that has run out.
// Exactly 0 seconds left is already complete.
State StateOf(int key) {
    auto& timers = TimerModule::Instance();
    if (!timers.HaveKey(key)) return State::idle;
    return timers.GetNextTime(key) > 0 ? State::run : State::complete;
}

// The limit is compared in double precision, where 0.05f lies slightly above 0.05, so a factor of
// exactly 0.05f does not log the cap. The factor logged at the end is the limited one. Example:
// 600 seconds at 0.02 becomes 600 x 0.05 = 30.
int FinalTime(int normalTime, float factor, std::string_view logFormat) {
    if (static_cast<double>(factor) < 0.05) {
        engine::Log::Info("触发最高加成");
        factor = 0.05f;
    }
    const float product = factor * static_cast<float>(normalTime);
    const int result = MyTool::ToIntMidpointRounding(product);
    engine::Log::Info(engine::NumberText::Format(logFormat, normalTime, factor, result));
    return result;
}

namespace {
// A list too short for the entry gives 0, the same as a pig that is not held, so callers need no
// check of their own.
float Bonus(int roleID, std::size_t entry) {
    if (!KoroGame::RoleModule::Instance().HaveKey(roleID)) return 0.0f;
    const std::vector<float> all = MyTool::GetRoleAllAddition(roleID);
    return entry < all.size() ? all[entry] : 0.0f;
}
}  // namespace

float TimeBonus(int roleID) {
    return Bonus(roleID, 0);
}
float CountBonus(int roleID) {
    return Bonus(roleID, 1);
}

int Worker(int place) {
    const std::vector<int> pigs = KoroGame::RoleModule::Instance().GetWokringRole(place);
    return pigs.empty() ? 0 : pigs.front();
}

// The dialog's button runs after this function has returned, so the pig's id is captured by value.
bool CheckStamina(int roleID, PPData::PPEnum job) {
    if (KoroGame::RoleModule::Instance().CanStartWork(roleID, job)) return true;
    MyTool::ShowMessage(
        KoroGame::LanguageModule::Instance().GetLanguage("精力不足"), [roleID] { GetCoffee(roleID); }, true);
    return false;
}

void GetCoffee(int roleID) {
    PlaySound(11);
    KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_Bag, BagType::coffee, roleID);
}

// Both callbacks hold the key by value because they run after this call has ended. The seconds
// left are read once, when the dialog is opened.
void SpeedUp(int key, AdReason reason) {
    PlaySound(3);
    AdCallback onAd = [key](AdReason, bool success) {
        if (success) TimerModule::Instance().ADTimeJump(key);
    };
    std::function<void()> onDiamond = [key] { TimerModule::Instance().CompleteTimer(key); };
    KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ADCommon, reason, onAd, onDiamond, true,
                                   TimerModule::Instance().GetNextTime(key));
}

// A card made here becomes a child of the holder, so the next call finds it in the search and
// makes no second one.
RolePanel* Card(const engine::Ref<engine::GameObject>& holder) {
    if (!holder) return nullptr;
    if (auto* card = holder->GetComponentInChildren<RolePanel>(true)) return card;
    engine::Ref<engine::GameObject> made = engine::Templates::Instantiate(kCardTemplate, holder.Get());
    if (!made) return nullptr;
    auto* frame = holder->GetComponent<engine::RectTransform>();
    auto* card = made->GetComponent<engine::RectTransform>();
    // A card height of 0 would divide by zero, so such a card keeps its scale. One factor serves
    // both axes to keep the proportions: a holder 150 high and a card 300 high give 0.5.
    if (frame && card && card->SizeDelta().y > 0) {
        const float scale = frame->SizeDelta().y / card->SizeDelta().y;
        made->transform().SetLocalScale({scale, scale, 1});
    }
    return made->GetComponent<RolePanel>();
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// With 50 of 200 seconds left the slider stands at 1 - 50 / 200 = 0.75. The casts prevent integer
// division, and a timer whose timeNeed is 0 leaves the slider alone.
int ShowCountdown(int key, const engine::Ref<engine::Text>& timeText,
                  const engine::Ref<engine::Slider>& slider) {
    auto& timers = TimerModule::Instance();
    const int seconds = timers.GetNextTime(key);
    if (timeText) timeText->SetText(MyTool::TimeFormat(seconds));
    const KoroGame::Timer* timer = timers.GetTimerData(key);
    if (slider && timer && timer->timeNeed > 0)
        slider->SetValue(1.0f - static_cast<float>(seconds) / static_cast<float>(timer->timeNeed));
    return seconds;
}

// The order matters: && stops at the missing root, so the account module's Instance() is not
// called during a reload.
bool StateReachable() {
    return KoroFramework::RootModule::Exists() && !KoroGame::AccountModule::Instance().GetUserID().empty();
}

void PlaySound(int id) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(id)});
}

}  // namespace TimedWork
