#pragma once
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "framework/CacheModule.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"

class SkillData;

// What MyTool's files share to read table rows and turn them into the player's texts.
namespace KoroGame::mytool {

using playertext::Tr;

template <typename... A>
std::string Fmt(const std::string& format, const A&... args) {
    return playertext::Format("MyTool", format, args...);
}

// Entry `index` of a list cell; a list too short for it is logged (naming the table row and
// the column) and reads 0.
template <typename List>
auto EntryAt(const List& list, int index, std::string_view where) -> decltype(list[0].Value()) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[index].Value();
    engine::Log::Error("MyTool: " + std::string(where) + " has no entry " + std::to_string(index) + " (" +
                       std::to_string(list.size()) + " entries)");
    return {};
}

inline std::string Where(std::string_view table, int id, std::string_view column) {
    return std::string(table) + " " + std::to_string(id) + " " + std::string(column);
}

// Calls `f` with the row of `id` of table T, or answers `missing` when there is none (the
// table has logged the missing id).
template <typename T, typename R, typename F>
R WithRow(int id, R missing, F f) {
    auto row = T::GetData(id);
    if (!row) return missing;
    return f(*row);
}

// The value of a skill at `skillLevel` (counted from 1): entry skillLevel - 1 of its `value`
// list. A level outside the list is clamped to it, with a warning naming `owner` (the tool,
// weapon or enemy that carries the skill), as the fight takes it; a skill without values is
// logged and reads 0. Work bonuses and descriptions thus show the value the fight uses.
int SkillValueAt(const SkillData& skill, int skillLevel, const std::string& owner);

inline MyTool::SpritePtr Sprite(const std::string& path) {
    if (path.empty()) return nullptr;
    return KoroFramework::CacheModule::Instance().Load<KoroFramework::CacheModule::Sprite>(path);
}

}  // namespace KoroGame::mytool
