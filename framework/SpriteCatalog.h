#pragma once
#include <string>
#include <vector>

namespace engine {
class Assets;
}

// Every sprite path the content names, with where it is named, for the picture test and the
// contact sheet:
//   - the picture columns of the table sources ("tables/<Table>.csv" under the asset root):
//     item, animal, book, building, coffee, decoration, enemy, fertilizer and fodder, monster,
//     dish, store, king, island, pig, store page, technology, trade route (icon and map),
//     weapon (icon and model) and drawing pictures, and the items' growth stages;
//   - every "sprite" field (a text, or a clip track of keys with a "value") of the templates,
//     scenes and clips, outside their "test" folders (fixtures of the tests);
//   - the named sets of "sprites/sets.json" (window kit, pig frames, marks, speech bubble,
//     visitors, animal frames, the fixed paths that panels load by name).
// Each path once, in that order, with the first place that names it. A source that cannot be
// read is logged and left out; the others still count.
class SpriteCatalog {
  public:
    struct Entry {
        std::string path;
        std::string source;  // "ItemsData.Picture", "templates/ui/UI_OpenLogo.json", "sets.json: kit"
    };

    static std::vector<Entry> Collect(engine::Assets& assets);
};
