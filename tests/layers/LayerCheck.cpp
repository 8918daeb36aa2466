#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>

namespace snout::test {

namespace fs = std::filesystem;

namespace {

// The place of a folder in the order; none for a path outside the layered folders.
std::optional<int> Rank(std::string_view folder) {
    for (int i = 0; i < static_cast<int>(std::size(kLayerOrder)); ++i)
        if (kLayerOrder[i] == folder) return i;
    return std::nullopt;
}

std::string FirstPart(std::string_view path) {
    return std::string(path.substr(0, path.find('/')));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsSdlHeader(std::string_view header) {
    return StartsWith(header, "SDL") || StartsWith(header, "SDL2/");
}

// What is wrong with `file` (relative path) including `header`, or nothing.
std::optional<std::string> Judge(const std::string& file, const std::string& header, bool angled) {
    const bool inSdl = StartsWith(file, "engine/sdl/");
    if (IsSdlHeader(header)) {
        if (inSdl) return std::nullopt;
        return "includes SDL (<" + header + ">) outside engine/sdl/";
    }
    if (angled) return std::nullopt;
    const std::string from = FirstPart(file);
    const std::string to = FirstPart(header);
    if (from == "tools") {
        if (to == "app") return "includes " + header + ": tools/ use the engine and the game, not app/";
        return std::nullopt;
    }
    if (StartsWith(header, "engine/sdl/") && !inSdl && from != "app")
        return "includes " + header + ": only engine/sdl/ and app/ use the SDL presenter";
    std::optional<int> fromRank = Rank(from);
    std::optional<int> toRank = Rank(to);
    if (!fromRank || !toRank) return std::nullopt;
    if (from == "engine" && to != "engine") return "includes game code (" + header + ") in engine/";
    if (*toRank > *fromRank)
        return "includes " + header + ", but " + to + "/ lies above " + from + "/ (" + LayerOrderText() + ")";
    return std::nullopt;
}

}  // namespace

std::string LayerOrderText() {
    std::string text;
    for (std::string_view folder : kLayerOrder) {
        if (!text.empty()) text += " < ";
        text += folder;
    }
    return text;
}

std::vector<LayerFinding> CheckLayers(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<fs::path> files;
    std::vector<std::string> folders(std::begin(kLayerOrder), std::end(kLayerOrder));
    folders.emplace_back("tools");
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& p = entry.path();
            if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp"))
                files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<LayerFinding> findings;
    for (const fs::path& p : files) {
        const std::string file = fs::relative(p, root).generic_string();
        std::ifstream in(p);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            if (auto what = Judge(file, m[2].str(), m[1].str() == "<"))
                findings.push_back({file, number, *what});
        }
    }
    return findings;
}

}  // namespace snout::test
