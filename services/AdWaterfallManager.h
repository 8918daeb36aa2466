#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "services/DomesticAdNetwork.h"

class AdCSJModule;

// One ad slot of the waterfall: a label for the logs, the slot id at the network, whether it is
// a mediation slot, and how long it may take.
struct WaterfallLevel {
    std::string name;
    std::string codeId;
    bool isMediation = false;
    float timeoutSeconds = 3.5f;
};

enum class WaterfallResultCode : int { Success = 0, AllFailed = 1, Timeout = 2, Cancelled = 3 };

// Loads one rewarded video by trying the levels in order, each with its own time-out, until one
// delivers. Every attempt carries a serial; an answer for an earlier attempt (a level that
// answers after its time-out) is dropped. A request while a run is going is ignored (its
// completion is never called). The owner module runs the time-outs as its routines.
class AdWaterfallManager {
  public:
    using Completion = std::function<void(bool success, const std::string& message)>;
    static constexpr float DefaultTimeoutSeconds = 3.5f;

    explicit AdWaterfallManager(AdCSJModule& owner, std::vector<WaterfallLevel> levels = {});

    // The default ten levels, their slot ids from the setting secrets.ad_level_slot_ids (one id
    // a level, in order; a missing id is empty, and its load logs an error and still runs).
    static std::vector<WaterfallLevel> DefaultRewardLevels();

    void StartLoad(Completion callback);
    void TryNextLevel();
    void Cancel();
    void Finish(WaterfallResultCode code, const std::string& message);
    void OnLevelSuccess(const WaterfallLevel& level, DomesticAds::AdPtr ad, int serial);
    void OnLevelFailed(const WaterfallLevel& level, int code, const std::string& message, int serial);
    void OnLevelTimeout(const WaterfallLevel& level, int serial);

    void SetLevels(std::vector<WaterfallLevel> levels) { levels_ = std::move(levels); }
    const std::vector<WaterfallLevel>& GetLevels() const { return levels_; }
    DomesticAds::AdPtr GetLoadedAd() const { return currentAd; }
    bool IsLoading() const { return isLoading_; }

    int currentLevelIndex = 0;
    int requestSerial = 0;
    bool isCancelled = false;
    DomesticAds::AdPtr currentAd;
    std::string currentCodeId;
    double loadStartTime = 0;
    std::vector<std::string> levelLogs;

  private:
    engine::Routine TimeoutRoutine(float seconds, int serial);
    void StopTimeout();
    // Whether an answer for `serial` still counts.
    bool Current(int serial) const { return !isCancelled && serial == requestSerial; }

    AdCSJModule& owner_;
    std::vector<WaterfallLevel> levels_;
    bool isLoading_ = false;
    engine::RoutineId timeout_{};
    Completion onComplete_;
    std::shared_ptr<bool> alive_;
};
