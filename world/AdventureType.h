#pragma once
#include <cstdint>

// The kind of adventure a map entry sets up, carried by INITADVENTURESCENE: the main adventure,
// a resource island or a branch adventure.
enum class AdventureType : std::int32_t { main = 0, resources = 1, branch = 2 };
