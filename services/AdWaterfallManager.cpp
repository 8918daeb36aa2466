/*
 * Runs the levels as a chain: StartLoad resets the run's state and calls TryNextLevel, which
 * starts a timer and a load for one level. The answer or the timer comes back through
 * OnLevelSuccess, OnLevelFailed or OnLevelTimeout; a failure or time-out raises currentLevelIndex
 * and calls TryNextLevel again, while a success or the end of the list goes to Finish.
 * requestSerial ties timer and listener to their attempt, and the result is also written into the
 * owner's rewardAd, loaded and loading.
 */
#include "services/AdWaterfallManager.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "services/AdCSJModule.h"
#include "services/ServiceSettings.h"

using engine::NumberText;

namespace {

// One attempt's listener: the SDK's answers go back to the manager with the attempt's serial.
class WaterfallRewardListener : public DomesticAds::LoadListener {
  public:
    WaterfallRewardListener(AdWaterfallManager& manager, WaterfallLevel level, int serial,
                            std::weak_ptr<bool> alive)
        : manager_(manager), level_(std::move(level)), serial_(serial), alive_(std::move(alive)) {}
    void OnError(int code, const std::string& message) override {
        if (!alive_.expired()) manager_.OnLevelFailed(level_, code, message, serial_);
    }
    void OnRewardVideoAdLoad(DomesticAds::AdPtr ad) override {
        if (!alive_.expired()) manager_.OnLevelSuccess(level_, std::move(ad), serial_);
    }

  private:
    AdWaterfallManager& manager_;
    WaterfallLevel level_;
    int serial_;
    std::weak_ptr<bool> alive_;  // the manager's life: a listener outliving it does nothing
};

}  // namespace

AdWaterfallManager::AdWaterfallManager(AdCSJModule& owner, std::vector<WaterfallLevel> levels)
    : owner_(owner), levels_(std::move(levels)), alive_(std::make_shared<bool>(true)) {}

std::vector<WaterfallLevel> AdWaterfallManager::DefaultRewardLevels() {
    static const char* const kNames[] = {"广告-2000", "广告-1000", "广告-500", "广告-300", "广告-200",
                                         "广告-150",  "广告-100",  "广告-80",  "广告-60",  "广告-保底"};
    const std::vector<std::string> ids = ServiceSettings::SecretList("ad_level_slot_ids");
    std::vector<WaterfallLevel> levels;
    // Three configured ids fill levels 1 to 3 and leave 4 to 10 with an empty codeId; ids beyond
    // the names are ignored.
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        levels.push_back({kNames[i], i < ids.size() ? ids[i] : std::string(), false, DefaultTimeoutSeconds});
    return levels;
}

void AdWaterfallManager::StartLoad(Completion callback) {
    currentAd.reset();
    if (levels_.empty()) {
        engine::Log::Error("[Waterfall] 瀑布流层级配置为空，无法加载");
        if (callback) callback(false, "Waterfall levels is empty");
        return;
    }
    if (isLoading_) {
        engine::Log::Warning("[Waterfall] 正在加载中，忽略重复请求");
        return;
    }
    isLoading_ = true;
    isCancelled = false;
    currentLevelIndex = 0;
    levelLogs.clear();
    currentCodeId.clear();
    onComplete_ = std::move(callback);
    engine::Log::Info(NumberText::Format("[Waterfall] 开始瀑布流加载，共 {0} 个层级", levels_.size()));
    TryNextLevel();
}

void AdWaterfallManager::TryNextLevel() {
    if (isCancelled) {
        Finish(WaterfallResultCode::Cancelled, "用户取消");
        return;
    }
    // With ten levels the index runs from 0 to 9; the tenth failure makes it 10, and the collected
    // lines, joined by " | ", become the failure message.
    if (currentLevelIndex >= static_cast<int>(levels_.size())) {
        std::string joined;
        for (const std::string& line : levelLogs)
            joined += (joined.empty() ? "" : " | ") + line;
        engine::Log::Error("[Waterfall] 所有层级均加载失败: " + joined);
        Finish(WaterfallResultCode::AllFailed, joined);
        return;
    }
    // Raising the serial here outdates the previous attempt: if attempt 4 timed out and 5 is under
    // way, a late answer carrying 4 fails Current and changes nothing.
    const int serial = ++requestSerial;
    const WaterfallLevel level = levels_[currentLevelIndex];
    currentCodeId = level.codeId;
    loadStartTime = engine::Time::TimeSinceStart();
    engine::Log::Info(NumberText::Format("[Waterfall] 尝试第 {0}/{1} 层级: [{2}] codeId={3}, 超时={4}s",
                                         currentLevelIndex + 1, levels_.size(), level.name, level.codeId,
                                         level.timeoutSeconds));
    StopTimeout();
    // The timer starts before the load, so an answer given inside LoadReward finds this attempt's
    // timer to stop; started afterwards, it could overwrite the timer of a level begun by that
    // answer.
    timeout_ = owner_.StartRoutine(TimeoutRoutine(level.timeoutSeconds, serial));
    ExampleRewardAd::LoadReward(owner_, level.codeId,
                                std::make_shared<WaterfallRewardListener>(*this, level, serial, alive_));
}

engine::Routine AdWaterfallManager::TimeoutRoutine(float seconds, int serial) {
    co_await engine::WaitRealSeconds{seconds};
    // This routine is the timer itself, so its id is cleared first; otherwise the StopTimeout
    // reached through OnLevelTimeout would stop the routine that is running.
    timeout_ = {};
    // SetLevels can shorten the list during the wait, so the index is checked again before it is
    // used.
    if (isCancelled || currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(levels_.size()))
        co_return;
    OnLevelTimeout(levels_[currentLevelIndex], serial);
}

void AdWaterfallManager::StopTimeout() {
    if (timeout_) owner_.StopRoutine(timeout_);
    timeout_ = {};
}

void AdWaterfallManager::OnLevelSuccess(const WaterfallLevel& level, DomesticAds::AdPtr ad, int serial) {
    if (!Current(serial)) return;
    StopTimeout();
    currentAd = ad;
    // The owner's state is set before Finish, so the completion already sees the ad as loaded.
    owner_.rewardAd = ad;
    owner_.loaded = true;
    owner_.loading = false;
    // loadStartTime is reset for each attempt, so this is the winning level's time, not the whole
    // run's.
    const double took = engine::Time::TimeSinceStart() - loadStartTime;
    const std::string line =
        NumberText::Format("层级{0}[{1}]加载成功, 耗时:{2:F2}s", currentLevelIndex + 1, level.name, took);
    levelLogs.push_back(line);
    engine::Log::Info("[Waterfall] " + line);
    Finish(WaterfallResultCode::Success, "");
}

void AdWaterfallManager::OnLevelFailed(const WaterfallLevel& level, int code, const std::string& message,
                                       int serial) {
    if (!Current(serial)) return;
    StopTimeout();
    const std::string line = NumberText::Format("层级{0}[{1}]失败: code={2}, msg={3}", currentLevelIndex + 1,
                                                level.name, code, message);
    levelLogs.push_back(line);
    engine::Log::Warning("[Waterfall] " + line);
    ++currentLevelIndex;
    TryNextLevel();
}

void AdWaterfallManager::OnLevelTimeout(const WaterfallLevel& level, int serial) {
    if (!Current(serial)) return;
    const std::string line =
        NumberText::Format("层级{0}[{1}]超时({2}s)", currentLevelIndex + 1, level.name, level.timeoutSeconds);
    levelLogs.push_back(line);
    engine::Log::Warning("[Waterfall] " + line);
    ++currentLevelIndex;
    TryNextLevel();
}

void AdWaterfallManager::Finish(WaterfallResultCode code, const std::string& message) {
    StopTimeout();
    isLoading_ = false;
    if (code == WaterfallResultCode::AllFailed) {
        engine::Log::Error("[Waterfall] 瀑布流全部失败: " + message);
        owner_.rewardAd.reset();
        owner_.loaded = false;
        owner_.loading = false;
    }
    // The completion is moved out and the member emptied before the call, so it may start a new
    // run: isLoading_ is already false, and the completion stored by that run is not wiped
    // afterwards.
    Completion done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done(code == WaterfallResultCode::Success, message);
}

void AdWaterfallManager::Cancel() {
    if (!isLoading_) return;
    // The flag makes Current refuse answers of the cancelled run; StartLoad clears it but raises
    // the serial in the same call, so they stay refused in the next run.
    isCancelled = true;
    StopTimeout();
    isLoading_ = false;
    engine::Log::Info("[Waterfall] 瀑布流加载已取消");
}
