/*
 * Collects callables under a mutex and runs them in batches on the thread that drains. Drain takes
 * the whole list in one swap and runs it with the mutex released, so an item may itself call Post.
 */
#include "engine/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/Error.h"
#include "engine/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    // An empty function is dropped here; calling it in Drain would throw std::bad_function_call.
    if (!work) return;
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const Error& e) {
            Log::Error(std::string("main thread queue: ") + e.what() + "\n" + e.StackTrace());
        } catch (const std::exception& e) {
            Log::Error(std::string("main thread queue: ") + e.what());
        } catch (...) {
            Log::Error("main thread queue: an item threw an exception that is not a std::exception");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace engine
