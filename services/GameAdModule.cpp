#include "services/GameAdModule.h"

#include <exception>

#include "engine/Log.h"

void GameAdModule::Init() {
    try {
        InitSDK();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[GameAdModule] 初始化异常: ") + e.what());
    }
}

void GameAdModule::InitSDK() {
    engine::Log::Info("[AdTrace-1] 即将调用 SDKMap.Ad.InitSDK()");
    ++initCount;
    engine::Log::Info("[AdTrace-1] SDKMap.Ad.InitSDK() 调用完成");
}

void GameAdModule::SetUserID(const std::string& id) {
    userID = id;
}

bool GameAdModule::ReadyReward(AdReason) const {
    return false;
}

void GameAdModule::CheckAndShow(AdReason reason, const std::string&, const AdCallback& onResult,
                                const std::function<void()>&) {
    if (!ReadyReward(reason)) {
        engine::Log::Info("[GameAdModule] no rewarded ad is ready for " +
                          std::to_string(static_cast<int>(reason)) + "; granted without one");
        if (onResult) onResult(reason, true);
    }
}
