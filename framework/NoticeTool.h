#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Box.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeEnum.h"

namespace engine {
class GameObject;
}

namespace KoroFramework {

// The game's one channel for loose coupling: a notice id with an argument array, delivered at
// once to every listener registered for the id, inside the broadcaster's call. No queue, no
// deferred delivery; main thread only, no lock.
//
// Delivery order: the most recently registered listener first. A listener that fails (throws)
// is logged at error level with the error's message directly followed by its stack trace, and
// the others are still called. During a broadcast:
//   - a listener registered for the walked id is not called by this broadcast, and first by the
//     next one;
//   - a listener unregistered before the walk reaches it is not called; every listener still
//     registered when the walk reaches it is called exactly once, whatever is removed around it
//     (also below the current position, also by UnRegisterAll);
//   - nested broadcasts (of any id, also the one being delivered) run to completion inside the
//     listener's call.
// Listeners are called in place: a broadcast copies no list and allocates nothing.
class NoticeTool {
  public:
    // Appends the listener to the id's list; a listener equal to one already there is not added.
    static void RegisterNotice(NoticeEnum id, const NoticeCall& listener);
    // The scene-object form is not implemented: it always throws engine::Error.
    [[noreturn]] static void RegisterNotice(NoticeEnum id, engine::GameObject& object);
    // Removes the first equal listener of the id; the id leaves the map with its last listener.
    // An id without listeners, or a listener never registered, is left alone.
    static void UnRegisterNotice(NoticeEnum id, const NoticeCall& listener);
    // Logs "全部删除注册", empties every list, then the map. Used by the game reload.
    static void UnRegisterAll();

    // Without arguments: listeners get an empty array.
    static void Broadcast(NoticeEnum id);
    // With an argument array that every listener of this broadcast shares (and may change).
    static void Broadcast(NoticeEnum id, engine::Args& args);
    static void Broadcast(NoticeEnum id, engine::Args&& args) { Broadcast(id, args); }

    // How many listeners the id has; whether the id has a list in the map at all.
    static int ListenerCount(NoticeEnum id);
    static bool HasList(NoticeEnum id);

  private:
    struct Entry {
        std::uint64_t serial;  // registration order, increasing along a list
        NoticeCall call;
    };
    struct List {
        std::vector<Entry> entries;
    };
    // Lists are shared so that a walk keeps its list while listeners remove it from the map.
    using Dict = std::unordered_map<NoticeEnum, std::shared_ptr<List>>;

    static Dict& CallDict();
    static void Deliver(NoticeEnum id, const NoticeCall& call, engine::Args& args);
    static void Drop(NoticeEnum id, const std::shared_ptr<List>& list, std::uint64_t serial);

    static std::uint64_t next_serial_;
};

}  // namespace KoroFramework
