#include "framework/TimeTools.h"

namespace KoroFramework {

// The parameters are taken by value: a coroutine keeps its own copies across its waits.
engine::Routine TimeTools::DelayCallback(float delay, std::function<void()> callback) {
    co_await engine::WaitRealSeconds{delay};
    if (callback) callback();
}

}  // namespace KoroFramework
