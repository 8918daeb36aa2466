#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace snout::test {

// The folders of the game from the bottom up: a folder includes only itself and the folders
// before it. engine/ holds no game code and engine/sdl/ is the only place that includes SDL.
inline constexpr std::string_view kLayerOrder[] = {
    "engine",    "tables",    "framework", "state",    "world", "lands",
    "buildings", "adventure", "ui",        "services", "app",
};

// One include that goes against the order: "file:line: what is wrong".
struct LayerFinding {
    std::string file;  // relative to the checked root, with '/'
    int line = 0;
    std::string what;

    std::string Text() const { return file + ":" + std::to_string(line) + ": " + what; }
};

// Reads every .h and .cpp under the layered folders and tools/ of `root` and answers each
// include that breaks the order, in file and line order. Includes are read as text, one per
// line; an include inside a block comment is read too.
std::vector<LayerFinding> CheckLayers(const std::filesystem::path& root);

// "engine < tables < ... < app", as the README's layout table writes it.
std::string LayerOrderText();

}  // namespace snout::test
