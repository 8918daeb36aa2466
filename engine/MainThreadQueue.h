#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads to the main thread: Post from any thread, Drain on the main
// thread (once a frame). Items run in the order they were posted; an item posted while Drain runs
// waits for the next Drain, so a callback that posts again cannot keep a frame from ending.
class MainThreadQueue {
  public:
    void Post(std::function<void()> work);

    // Runs the items posted before the call and returns how many ran. An exception thrown by an
    // item is logged as an error (with the stack of an engine::Error) and the remaining items
    // still run.
    std::size_t Drain();

    std::size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace engine
