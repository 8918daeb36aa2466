/*
 * Gathers the sprite paths that the game's data names, each once, with the place it was first
 * found. One collector runs through the table columns, then the JSON files of three folders, then
 * the named sprite sets, and hands over its list. These steps feed the same add method, so their
 * order decides which source a shared path is listed under. Missing or unusable input is passed
 * over, and the rest is still collected.
 */
#include "framework/SpriteCatalog.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "tables/TableCsv.h"

namespace {

// The table columns that hold sprite paths; `list` columns hold several, as a|b|c.
struct PictureColumn {
    const char* table;
    const char* column;
    bool list = false;
};

// Names must match the CSV file name and its header cell exactly; a table with several columns has
// one row for each.
constexpr PictureColumn kColumns[] = {
    {"ItemsData", "Picture"},
    {"ItemsData", "AnimatorArrary", true},
    {"AnimalData", "Picture"},
    {"BookData", "Icon"},
    {"BuildingData", "Picture"},
    {"CoffeeData", "Icon"},
    {"DecorationData", "PicPath"},
    {"EnemyData", "Picture"},
    {"FertilizerFodderData", "Picture"},
    {"FertilizerMonsterData", "Picture"},
    {"FoodData", "Picture"},
    {"InPurchasingData", "Icon"},
    {"KingData", "KingPic"},
    {"ResourcesAdventureData", "Icon"},
    {"RoleData", "Picture"},
    {"StorePageData", "Icon"},
    {"TechnologyData", "Picture"},
    {"TradeRoutesData", "Icon"},
    {"TradeRoutesData", "Map"},
    {"WarTechnologyData", "Picture"},
    {"WeaponData", "Picture"},
    {"WeaponData", "Model"},
    {"WeapondrawingData", "Picture"},
};

class Collector {
  public:
    explicit Collector(engine::Assets& assets) : assets_(assets) {}

    void Add(const std::string& path, const std::string& source) {
        // insert().second is true only for a new path: one found in a table and again in a
        // template keeps the table as its source.
        if (!path.empty() && seen_.insert(path).second) entries_.push_back({path, source});
    }

    void Tables() {
        for (const PictureColumn& pc : kColumns) {
            const std::string file = std::string("tables/") + pc.table + ".csv";
            const std::string* text = assets_.ReadText(file);
            if (!text) continue;  // logged by the asset lookup
            std::vector<tables::CsvProblem> problems;
            auto lines = tables::TableCsv::Split(*text, file, problems);
            // Problems are only logged; the lines that Split did return are still used.
            for (const auto& problem : problems)
                engine::Log::Error("sprite catalog: " + problem.Text());
            if (lines.empty()) continue;
            // The header's size stands for not found, as no index reaches it.
            std::size_t at = lines.front().size();
            for (std::size_t i = 0; i < lines.front().size(); ++i)
                if (lines.front()[i].text == pc.column) at = i;
            if (at == lines.front().size()) {
                engine::Log::Error("sprite catalog: " + file + " has no column '" + pc.column + "'");
                continue;
            }
            const std::string source = std::string(pc.table) + "." + pc.column;
            for (std::size_t row = 1; row < lines.size(); ++row) {
                if (at >= lines[row].size()) continue;
                const std::string& cell = lines[row][at].text;
                if (!pc.list) {
                    Add(cell, source);
                    continue;
                }
                std::size_t start = 0;
                // For "a|b" (size 3), start 0 finds the bar at 1 and adds a, start 2 finds none
                // and adds b, and start 4 ends the loop. Start may equal the size, where substr
                // gives an empty text that Add drops.
                while (start <= cell.size()) {
                    std::size_t bar = cell.find('|', start);
                    if (bar == std::string::npos) bar = cell.size();
                    Add(cell.substr(start, bar - start), source);
                    start = bar + 1;
                }
            }
        }
    }

    // Every JSON file below the folder, by name, outside its "test" folder.
    void Folder(const std::string& folder) {
        auto dir = assets_.Exists(folder) ? assets_.Resolve(folder) : std::nullopt;
        if (!dir) return;
        std::vector<std::string> files;
        // With an error code, a folder error ends the walk instead of throwing, and the files
        // found up to then are still read.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(*dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::string relative = std::filesystem::relative(it->path(), *dir, ec).generic_string();
            // Only a "test" folder directly below the start is left out; a deeper one has a longer
            // relative path, such as "a/test", and is walked.
            if (it->is_directory(ec) && relative == "test") {
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file(ec) && it->path().extension() == ".json")
                files.push_back(folder + "/" + relative);
        }
        // Directory order is unspecified; sorting makes the recorded first source the same on each
        // run.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files)
            if (const engine::TemplateJson* json = assets_.ReadJson(file)) Walk(*json, file);
    }

    void Sets() {
        const std::string file = "sprites/sets.json";
        if (!assets_.Exists(file)) return;
        const engine::TemplateJson* json = assets_.ReadJson(file);
        if (!json) return;
        // The index is reached only once the key is known to exist, since a const lookup must not
        // miss.
        if (!json->is_object() || !json->contains("sets") || !(*json)["sets"].is_object()) {
            engine::Log::Error(file + ": expected {\"sets\": {name: [sprite paths]}}");
            return;
        }
        for (const auto& [name, list] : (*json)["sets"].items()) {
            if (!list.is_array()) {
                engine::Log::Error(file + ": set \"" + name + "\" is not a list");
                continue;
            }
            for (const auto& path : list)
                if (path.is_string()) Add(path.get<std::string>(), "sets.json: " + name);
        }
    }

    // Moves the list out, so it is the last call on a collector.
    std::vector<SpriteCatalog::Entry> Take() { return std::move(entries_); }

  private:
    void Walk(const engine::TemplateJson& j, const std::string& file) {
        if (j.is_array()) {
            for (const auto& e : j)
                Walk(e, file);
            return;
        }
        if (!j.is_object()) return;
        for (const auto& [key, value] : j.items()) {
            if (key == "sprite" && value.is_string()) {
                Add(value.get<std::string>(), file);
            } else if (key == "sprite" && value.is_array()) {
                // A clip's sprite track: keys of {"time", "value"}.
                for (const auto& k : value)
                    if (k.is_object() && k.contains("value") && k["value"].is_string())
                        Add(k["value"].get<std::string>(), file);
            } else {
                // Other values are searched for nested sprites, including a "sprite" that is an
                // object; plain values end at the object test above.
                Walk(value, file);
            }
        }
    }

    // Borrowed: the assets must outlive the collector.
    engine::Assets& assets_;
    std::set<std::string> seen_;
    std::vector<SpriteCatalog::Entry> entries_;
};

}  // namespace

std::vector<SpriteCatalog::Entry> SpriteCatalog::Collect(engine::Assets& assets) {
    Collector collector(assets);
    collector.Tables();
    for (const char* folder : {"templates", "scenes", "clips"})
        collector.Folder(folder);
    collector.Sets();
    return collector.Take();
}
