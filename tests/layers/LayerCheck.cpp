/*
 * Reads the C++ sources of the layered folders and of tools, and reports the includes that break
 * the layer order. CheckLayers collects the files and goes through them line by line, ParseInclude
 * picks out the include directives, and Judge compares the folders of the file and the header by
 * their place in kLayerOrder. The result is a list of findings with file, line number and reason;
 * an empty list means no rule was broken.
 */
#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace snout::test {

namespace fs = std::filesystem;

namespace {

// The place of a folder in the order; none for a path outside the layered folders.
std::optional<int> Rank(std::string_view folder) {
    // The index is the height of the layer: a folder may include those with the same or a smaller
    // index.
    for (int i = 0; i < static_cast<int>(std::size(kLayerOrder)); ++i)
        if (kLayerOrder[i] == folder) return i;
    return std::nullopt;
}

std::string FirstPart(std::string_view path) {
    // A path without a slash comes back whole, because find gives npos. Such a header then has no
    // rank and is not judged by layer.
    return std::string(path.substr(0, path.find('/')));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The header an include line names and whether it is in angle brackets; none for any other line.
struct Include {
    std::string header;
    bool angled = false;
};
std::optional<Include> ParseInclude(std::string_view line) {
    // The lambda trims the view itself, so spaces before and after the # and after the word
    // include are all accepted.
    auto skipSpace = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipSpace();
    if (line.empty() || line.front() != '#') return std::nullopt;
    line.remove_prefix(1);
    skipSpace();
    if (!StartsWith(line, "include")) return std::nullopt;
    line.remove_prefix(7);
    skipSpace();
    // This also turns away longer words such as include_next, where an underscore is left after
    // the seven letters.
    if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
    const bool angled = line.front() == '<';
    line.remove_prefix(1);
    const std::size_t end = line.find(angled ? '>' : '"');
    if (end == std::string_view::npos) return std::nullopt;
    return Include{std::string(line.substr(0, end)), angled};
}

bool IsSdlHeader(std::string_view header) {
    return StartsWith(header, "SDL") || StartsWith(header, "SDL2/");
}

// What is wrong with `file` (relative path) including `header`, or nothing.
std::optional<std::string> Judge(const std::string& file, const std::string& header, bool angled) {
    const bool inSdl = StartsWith(file, "engine/sdl/");
    // The SDL rule comes first because angled headers are otherwise ignored below, and SDL is
    // usually included with angle brackets.
    if (IsSdlHeader(header)) {
        if (inSdl) return std::nullopt;
        return "includes SDL (<" + header + ">) outside engine/sdl/";
    }
    if (angled) return std::nullopt;
    const std::string from = FirstPart(file);
    const std::string to = FirstPart(header);
    // The tools folder has no place in the layer order, so its one rule is settled before ranks
    // are looked up.
    if (from == "tools") {
        if (to == "app") return "includes " + header + ": tools/ use the engine and the game, not app/";
        return std::nullopt;
    }
    // By rank alone this would pass, since engine/sdl/ counts as part of engine, so it needs its
    // own check.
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
    std::vector<fs::path> files;
    std::vector<std::string> folders(std::begin(kLayerOrder), std::end(kLayerOrder));
    folders.emplace_back("tools");
    for (const std::string& folder : folders) {
        // A folder that does not exist is skipped, because the iterator would throw on it.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& p = entry.path();
            if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp"))
                files.push_back(p);
        }
    }
    // The order in which a directory is read is not specified. Sorting keeps the findings in the
    // same order on every machine.
    std::sort(files.begin(), files.end());

    std::vector<LayerFinding> findings;
    for (const fs::path& p : files) {
        // The generic form has forward slashes on every platform, which the prefix checks and
        // FirstPart rely on.
        const std::string file = fs::relative(p, root).generic_string();
        std::ifstream in(p);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::optional<Include> include = ParseInclude(line);
            if (!include) continue;
            if (auto what = Judge(file, include->header, include->angled))
                findings.push_back({file, number, *what});
        }
    }
    return findings;
}

}  // namespace snout::test
