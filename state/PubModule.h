#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "state/RoleSeri.h"
#include "state/StateModule.h"

namespace KoroGame {

// The pub: the pig kinds seated at the last refresh, each with the record the player will get
// on inviting it. Pig kind (RoleData id) to RoleSeri, saved whole under "PUBDIC" after every
// change; the moment of the last refresh is saved as ISO 8601 local text
// ("yyyy-MM-ddTHH:mm:ss") under "PUBDATE".
//
// A seated record is shared with the store of departed pigs (RoleRecycleModule), which keeps
// the numbers a pig once showed: seating a kind that store holds takes its record out of it;
// seating a kind afresh rolls a new record and puts the same record there too.
class PubModule : public DicModule<PubModule, int, std::shared_ptr<RoleSeri>> {
  public:
    static constexpr std::string_view save = "PUBDIC";
    static constexpr std::string_view dateSave = "PUBDATE";

    // Loads the seated pigs and the refresh moment. A new player (no "PUBDIC") gets a pub
    // filled for level 1. A saved entry without a record is logged and dropped. A refresh
    // moment that is missing or cannot be read (logged, its text kept under
    // "PUBDATE.unreadable") counts as long ago.
    void LoadMessage();

    // Seconds until the next refresh: PubUpdateTime of NumValueData minus the whole seconds
    // between now and the last refresh (absolute, so a clock set back counts as time passed),
    // never below 0.
    int GetNextTime() const;
    // A refresh: the pub is emptied, seated for the level, and the moment is saved.
    void UpdatePubRole(int pubLevel);
    // Seats up to `pubLevel` pigs: that many draws, each uniform over every candidate
    // (RoleModule::GetFreeRoles of the level), so a kind drawn twice is seated once. No
    // candidate: "无可邀请至酒馆的角色" and nothing seated; a level of 0 or less seats nothing.
    void SetPubRole(int pubLevel);
    // Seats one pig kind ("酒馆新增角色{0}") and saves; a kind already seated logs
    // "已存在角色ID{0}" and saves.
    void AddRole(int key);
    // Takes the pig out of the pub (when the player invites it); a kind not seated logs
    // "酒馆不存在角色{0}". Saves in both cases.
    void RemoveRole(int key);
    // Empties the pub and saves.
    void RemoveAllRoles();
    // The seated pig kinds in dictionary order; the level is not used.
    std::vector<int> FindAllPubRoles(int pubLevel) const;
    // The seated record, or null.
    std::shared_ptr<RoleSeri> GetRole(int key) const;

    // Empties the pub in memory only, without saving.
    void ClearAll() { dic.Clear(); }

  private:
    void SaveDate();

    // The last refresh; none when missing or unreadable.
    std::optional<engine::DateTime> date_;
};

}  // namespace KoroGame
