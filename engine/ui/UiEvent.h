#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Identifies a listener added to a UiEvent, for RemoveListener.
struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

// The listeners of a widget event (a click, a changed value). Invoke calls the listeners present
// when it starts, in the order they were added; a listener added or removed meanwhile counts from
// the next Invoke. What a listener throws goes to the caller.
template <typename... A>
class UiEvent {
  public:
    using Listener = std::function<void(A...)>;

    ListenerId AddListener(Listener fn) {
        ListenerId id{++next_};
        listeners_.push_back({id.value, std::move(fn)});
        return id;
    }
    bool RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id.value) {
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(A... args) const {
        auto copy = listeners_;
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
    }

  private:
    std::vector<std::pair<std::uint64_t, Listener>> listeners_;
    std::uint64_t next_ = 0;
};

}  // namespace engine
