#include "framework/NoticeTool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Error.h"
#include "engine/Log.h"

namespace KoroFramework {

std::uint64_t NoticeTool::next_serial_ = 1;

NoticeTool::Dict& NoticeTool::CallDict() {
    static Dict g_calldict;
    return g_calldict;
}

void NoticeTool::RegisterNotice(NoticeEnum id, const NoticeCall& listener) {
    auto& slot = CallDict()[id];
    if (!slot) slot = std::make_shared<List>();
    for (const Entry& e : slot->entries)
        if (e.call == listener) return;
    slot->entries.push_back(Entry{next_serial_++, listener});
}

void NoticeTool::RegisterNotice(NoticeEnum id, engine::GameObject&) {
    throw engine::Error("NoticeTool.RegisterNotice with a scene object for " + std::string(NoticeName(id)) +
                        " is not implemented");
}

void NoticeTool::UnRegisterNotice(NoticeEnum id, const NoticeCall& listener) {
    auto& dict = CallDict();
    auto it = dict.find(id);
    if (it == dict.end()) return;
    auto& entries = it->second->entries;
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.call == listener; });
    if (found == entries.end()) return;
    entries.erase(found);
    if (entries.empty()) dict.erase(it);
}

void NoticeTool::UnRegisterAll() {
    engine::Log::Info("全部删除注册");
    auto& dict = CallDict();
    for (auto& [id, list] : dict)
        list->entries.clear();
    dict.clear();
}

void NoticeTool::Broadcast(NoticeEnum id) {
    engine::Args none;
    Broadcast(id, none);
}

void NoticeTool::Broadcast(NoticeEnum id, engine::Args& args) {
    auto& dict = CallDict();
    auto it = dict.find(id);
    if (it == dict.end()) return;
    std::shared_ptr<List> list = it->second;
    const auto& entries = list->entries;

    // Walk from the most recently registered entry down. `bound` is the serial of the entry
    // called last (at first: the next serial to be given), and the next entry to call is the
    // latest registered one below it. Entries appended during the walk lie above the start and
    // are skipped; removals anywhere only shift positions, which the serials see through.
    std::uint64_t bound = next_serial_;
    std::size_t p = entries.size();
    for (;;) {
        p = std::min(p, entries.size());
        while (p > 0 && entries[p - 1].serial >= bound)
            --p;
        if (p == 0) return;
        --p;
        bound = entries[p].serial;
        // A copy (reference counts only): the entry may be removed or moved while it runs.
        NoticeCall call = entries[p].call;
        if (call.ReceiverGone()) {
            engine::Log::Warning("notice " + std::string(NoticeName(id)) + ": dropped " + call.Describe() +
                                 " whose object was destroyed without unregistering it");
            Drop(id, list, bound);
            continue;
        }
        Deliver(id, call, args);
    }
}

void NoticeTool::Deliver(NoticeEnum id, const NoticeCall& call, engine::Args& args) {
    try {
        call(id, args);
    } catch (const engine::Error& e) {
        engine::Log::Error(std::string(e.what()) + e.StackTrace());
    } catch (const std::exception& e) {
        // No stack was kept at the throw site; the guard's own is the nearest there is.
        engine::Log::Error(std::string(e.what()) + engine::CurrentStackTrace());
    } catch (...) {
        engine::Log::Error("notice " + std::string(NoticeName(id)) +
                           ": a listener failed with an unknown error" + engine::CurrentStackTrace());
    }
}

void NoticeTool::Drop(NoticeEnum id, const std::shared_ptr<List>& list, std::uint64_t serial) {
    auto& entries = list->entries;
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.serial == serial; });
    if (found == entries.end()) return;
    entries.erase(found);
    if (!entries.empty()) return;
    auto& dict = CallDict();
    auto it = dict.find(id);
    if (it != dict.end() && it->second == list) dict.erase(it);
}

int NoticeTool::ListenerCount(NoticeEnum id) {
    auto& dict = CallDict();
    auto it = dict.find(id);
    return it == dict.end() ? 0 : static_cast<int>(it->second->entries.size());
}

bool NoticeTool::HasList(NoticeEnum id) {
    return CallDict().count(id) > 0;
}

}  // namespace KoroFramework
