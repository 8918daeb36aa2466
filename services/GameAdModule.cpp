/*
 * Plays rewarded ads and pairs each show event with the request that asked for it. CheckAndShow
 * answers at once or queues a Request; Callback marks that request answered and starts Resume,
 * which ends in Deliver, where the request is erased and its callback run. adPlaying, shows_ and
 * requests_ are shared between this path and the focus check, which finishes shows whose event
 * never came. InitSDK must come before the first show, because it registers the listener that
 * receives the events.
 */
#include "services/GameAdModule.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "services/AdCSJModule.h"
#include "services/SDKMap.h"

namespace {

// The show number in an event's data; 0 when the data names none.
int ShowOf(const std::string& data) {
    int show = 0;
    auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), show);
    // The whole text has to be the number: "12" gives 12, while "12a" or a value too large for int
    // gives 0. Zero is free to mean "none" because shows_ is raised before its first use.
    return ec == std::errc() && end == data.data() + data.size() ? show : 0;
}

}  // namespace

void GameAdModule::Init() {
    try {
        InitSDK();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[GameAdModule] 初始化异常: ") + e.what());
    }
}

void GameAdModule::InitSDK() {
    engine::Log::Info("[AdTrace-1] 即将调用 SDKMap.Ad.InitSDK()");
    // Counted before the service is called, so a start that throws is counted too.
    ++initCount_;
    engine::Ref<GameAdModule> self(this);
    iAd& ad = SDKMap::Ad();
    // Registered before ad.InitSDK, so an event raised during the start is already heard. The Ref
    // is tested because the service keeps the listener and may call it after the module is gone.
    ad.SetListener([self](AdEvent event, const std::string& data) {
        if (self) self->Callback(event, data);
    });
    ad.InitSDK();
    engine::Log::Info("[AdTrace-1] SDKMap.Ad.InitSDK() 调用完成");
}

void GameAdModule::SetUserID(const std::string& id) {
    userID_ = id;
    SDKMap::Ad().SetUser(id);
}

// The reason plays no part: one answer from AdCSJModule serves every reason.
bool GameAdModule::ReadyReward(AdReason) {
    AdCSJModule& ads = AdCSJModule::Instance();
    const bool ready = ads.IsRewardReady();
    engine::Log::Info(engine::NumberText::Format("GameAdModule 广告准备情况 = {0} (瀑布流模式: {1})", ready,
                                                 ads.useWaterfall));
    return ready;
}

void GameAdModule::CheckAndShow(AdReason why, const std::string& seq, const AdCallback& onResult,
                                const Action&) {
    // With skipad set, readiness is not even asked. On this path the callback runs before
    // CheckAndShow returns and no request is queued.
    if (skipad || !ReadyReward(why)) {
        if (onResult) onResult(why, true);
        return;
    }
    engine::Log::Info("ReadyRewardSucess");
    ShowRewardBasedVideo(why, seq, onResult);
}

void GameAdModule::ShowRewardBasedVideo(AdReason why, const std::string& seq, const AdCallback& onResult) {
    v_seq = seq;
    reason = why;
    // Saved only when no show is marked as playing; during an overlapping show the scale may
    // already be changed, and saving it would lose the one to restore.
    if (!adPlaying) scaleBeforeShow_ = engine::Time::TimeScale();
    adPlaying = true;
    // Queued before ShowReward, so an event raised inside that call finds its request. The number
    // matches the service's own only while both count one per ShowReward.
    requests_.push_back({++shows_, why, onResult, false});
    SDKMap::Ad().ShowReward(static_cast<int>(why));
    engine::Log::Info("GameAdModule ShowRewardBasedVideoSucess");
}

void GameAdModule::Callback(AdEvent adevent, const std::string& data) {
    engine::Log::Info(std::string("GameAdModule Callback ") + AdEventName(adevent) + data);
    if (adevent != AdEvent::onShowSuccess && adevent != AdEvent::onShowFailed) return;
    // An unnumbered event answers the oldest request still waiting for its event.
    int show = ShowOf(data);
    // Requests are stored in show order, so the first unanswered one is the oldest. With show 4
    // answered and show 5 waiting, an unnumbered event is taken as 5.
    if (!show)
        for (const Request& r : requests_)
            if (!r.answered) {
                show = r.show;
                break;
            }
    // Only the latest show's event clears the flag: a late event of show 3 while show 4 plays
    // leaves it set.
    if (show == shows_) adPlaying = false;
    auto it = std::find_if(requests_.begin(), requests_.end(),
                           [show](const Request& r) { return r.show == show && !r.answered; });
    if (it == requests_.end()) {
        engine::Log::Info(engine::NumberText::Format("GameAdModule: show {0} has no request waiting", show));
        return;
    }
    // Marked now, although the result follows frames later, so a repeated event or a forced reset
    // in between cannot answer the request twice.
    it->answered = true;
    StartRoutine(Resume(show, adevent == AdEvent::onShowSuccess));
}

// Carries the show number, not an iterator, because requests_ may change during the waited frames.
engine::Routine GameAdModule::Resume(int show, bool result) {
    for (int i = 0; i < 3; ++i)
        co_await engine::NextFrame{};
    Deliver(show, result);
}

void GameAdModule::Deliver(int show, bool result) {
    auto it =
        std::find_if(requests_.begin(), requests_.end(), [show](const Request& r) { return r.show == show; });
    if (it == requests_.end()) return;
    // Moved out and erased before the callback runs, since the callback may ask for another ad and
    // so change requests_.
    Request request = std::move(*it);
    requests_.erase(it);
    if (request.onResult) request.onResult(request.reason, result);
}

void GameAdModule::ForceResetAdState() {
    adPlaying = false;
    engine::Time::SetTimeScale(scaleBeforeShow_);
    engine::Log::Info("GameAdModule: 广告状态已强制清理，游戏时间已恢复正常");
    // The requests whose event never came get their one result now.
    std::vector<int> lost;
    // The numbers are gathered before any delivery because a callback may change requests_ during
    // the loop. Requests already answered are skipped; their Resume delivers them.
    for (Request& r : requests_)
        if (!r.answered) {
            r.answered = true;
            lost.push_back(r.show);
        }
    for (int show : lost)
        Deliver(show, false);
}

void GameAdModule::OnApplicationFocus(bool focused) {
    if (focused) StartRoutine(FocusCheck());
}

engine::Routine GameAdModule::FocusCheck() {
    co_await engine::WaitRealSeconds{0.5};
    // An event that arrived during the wait has cleared the flag, so its real result stands.
    if (!adPlaying) co_return;
    engine::Log::Warning("[AdDebug] 玩家已切回游戏，但回调丢失，触发终极生命周期清理");
    ForceResetAdState();
}

void GameAdModule::OnDestroy() {
    // Waiting requests are dropped without a result; a Resume still under way then finds nothing
    // to deliver.
    requests_.clear();
}

GameAnalyticsModule::Properties GameAdModule::AdEventReport(AdEvent, AdReason why,
                                                            const std::string& advendor,
                                                            const std::string& seq, const std::string&) {
    GameAnalyticsModule::Properties properties;
    properties.Set("AdReason", engine::Box(AdReasonName(why)));
    properties.Set("AdVendor", engine::Box(advendor));
    properties.Set("seq", engine::Box(seq));
    return properties;
}
