/*
 * Turns asset paths into typed, shared records and remembers them in resourcesdict, which the
 * loaders look at first. On a miss Load and LoadTyped go to Find, which picks the finder for a
 * kind; the finder checks the path, looks for the file and returns null when there is none.
 * Sprites can also come from a sheet: EnterSheet puts the whole sheet into the dictionary, and the
 * caller then looks its path up again. LoadTyped and LoadSprite turn exceptions from a lookup into
 * a log line and a null result. Init empties the dictionary, so later loads look their paths up
 * anew.
 */
#include "framework/CacheModule.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/anim/AnimationLibrary.h"

namespace KoroFramework {

namespace {

// A path is shown up to a NUL it may hold, so that log lines stay text.
std::string Shown(const std::string& path) {
    // Without a NUL, find gives npos and substr returns the whole path.
    return path.substr(0, path.find('\0'));
}

// Whether the path may be looked up; a refused one is logged with the reason.
bool Safe(const std::string& path) {
    std::string why;
    if (engine::Assets::IsSafePath(path, &why)) return true;
    engine::Log::Error("asset path \"" + Shown(path) + "\" refused: " + why);
    return false;
}

void LogMissing(const std::string& path) {
    engine::Log::Error(Shown(path) + "未找到");
}

// False for an empty entry too, so callers need no null test of their own.
bool Holds(const CacheModule::Asset& asset, CacheModule::Kind kind) {
    return asset && asset->kind == kind;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The sprites listed in a sheet file; a fault throws engine::Error naming the entry.
std::vector<std::shared_ptr<const CacheModule::Sprite>> ReadSheetFile(const engine::TemplateJson& json,
                                                                      const std::string& sheet) {
    if (!json.is_object() || !json.contains("sprites"))
        throw engine::Error("expected an object with a \"sprites\" list");
    // Unknown fields are errors here and in each entry, so a misspelt "pivot" is reported instead
    // of quietly leaving the sprite without one.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "sprites") throw engine::Error("unknown field \"" + it.key() + "\"");
    const engine::TemplateJson& list = json["sprites"];
    if (!list.is_array()) throw engine::Error("sprites: expected a list");
    std::vector<std::shared_ptr<const CacheModule::Sprite>> out;
    std::set<std::string> names;
    engine::Assets& assets = engine::Assets::Current();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "sprites[" + std::to_string(i) + "]";
        const engine::TemplateJson& entry = list[i];
        if (!entry.is_object()) throw engine::Error(where + ": expected an object");
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "name" && it.key() != "size" && it.key() != "pivot")
                throw engine::Error(where + ": unknown field \"" + it.key() + "\"");
        if (!entry.contains("name") || !entry["name"].is_string())
            throw engine::Error(where + ".name: expected a text");
        std::string name = entry["name"].get<std::string>();
        std::string why;
        // The sprite's path is the sheet, "/" and the name, and the loaders find the sheet by
        // cutting at the last "/". A name with a slash of its own would be cut in the wrong place.
        if (name.empty() || name.find('/') != std::string::npos)
            throw engine::Error(where + ".name: \"" + Shown(name) +
                                "\" is not a sprite name (empty, or holds \"/\")");
        if (!engine::Assets::IsSafePath(name, &why))
            throw engine::Error(where + ".name: \"" + Shown(name) + "\" refused: " + why);
        // Two sprites of one name would share one path, and the later would replace the earlier in
        // the dictionary.
        if (!names.insert(name).second)
            throw engine::Error(where + ".name: \"" + name + "\" is listed twice");

        auto sprite = std::make_shared<CacheModule::Sprite>(sheet + "/" + name);
        sprite->sheet = sheet;
        if (entry.contains("size")) {
            const engine::TemplateJson& size = entry["size"];
            // The order of the tests matters: the values are read as numbers after the checks that
            // there are two and that both are numbers.
            if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() ||
                size[0].get<double>() < 0 || size[1].get<double>() < 0)
                throw engine::Error(where + ".size: expected [width, height], two numbers of 0 or more");
            sprite->size = engine::Vec2{size[0].get<float>(), size[1].get<float>()};
        } else {
            // Without a listed size the picture gives it. A listed sprite is kept even when that
            // yields no size, whereas FindSprite drops a path without one.
            sprite->size = assets.SpriteSize(sprite->path);
        }
        if (entry.contains("pivot")) {
            const engine::TemplateJson& pivot = entry["pivot"];
            if (!pivot.is_array() || pivot.size() != 2 || !pivot[0].is_number() || !pivot[1].is_number())
                throw engine::Error(where + ".pivot: expected [x, y], two numbers");
            sprite->pivot = engine::Vec2{pivot[0].get<float>(), pivot[1].get<float>()};
        }
        out.push_back(std::move(sprite));
    }
    return out;
}

}  // namespace

void CacheModule::Init() {
    // Dropping the entries does not destroy records that callers still hold, since these are
    // shared pointers.
    resourcesdict.clear();
}

CacheModule::Asset CacheModule::Load(const std::string& pathfile) {
    auto it = resourcesdict.find(pathfile);
    if (it == resourcesdict.end()) {
        Asset asset;
        if (!pathfile.empty() && Safe(pathfile)) {
            // The first kind that finds something wins, so a path that names both a template and a
            // sprite loads as the template. Sheets are not tried here; LoadTyped and LoadSprite do
            // that.
            for (Kind kind : {Kind::Template, Kind::Sprite, Kind::Clip, Kind::Controller, Kind::Material}) {
                if ((asset = Find(pathfile, kind))) break;
            }
        }
        // Entered also when nothing was found, so the path is not looked up again.
        it = resourcesdict.emplace(pathfile, std::move(asset)).first;
    }
    // Runs on every call, so a path remembered as missing is logged again each time it is asked
    // for.
    if (!it->second) LogMissing(pathfile);
    return it->second;
}

// An existing entry decides the outcome: when it is empty or of another kind, the result is null
// without a new lookup. Unlike Load, a miss is not entered under the path, so the next call
// searches again.
CacheModule::Asset CacheModule::LoadTyped(const std::string& pathfile, Kind kind) {
    Asset result;
    try {
        if (auto it = resourcesdict.find(pathfile); it != resourcesdict.end()) {
            if (Holds(it->second, kind)) result = it->second;
        } else if (Asset found = Find(pathfile, kind)) {
            resourcesdict[pathfile] = found;
            result = std::move(found);
        } else if (engine::Assets::IsSafePath(pathfile)) {
            // Perhaps a sprite of a sheet: "<sheet>/<name>".
            if (auto slash = pathfile.rfind('/'); slash != std::string::npos) {
                // Cut at the last slash: "ui/icons/coin" belongs to the sheet "ui/icons". All
                // sprites of the sheet are entered, so a later request for one of its neighbours
                // is answered from the dictionary.
                EnterSheet(pathfile.substr(0, slash));
                if (auto it = resourcesdict.find(pathfile);
                    it != resourcesdict.end() && Holds(it->second, kind))
                    result = it->second;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("loading \"" + Shown(pathfile) + "\" failed: " + e.what());
        result.reset();
    }
    if (!result) LogMissing(pathfile);
    return result;
}

std::shared_ptr<const CacheModule::Sprite> CacheModule::LoadSprite(const std::string& pathfilePath) {
    // An empty path means no sprite and is not logged; a path without a slash has no sheet part
    // and counts as missing.
    if (pathfilePath.empty()) return nullptr;
    auto slash = pathfilePath.rfind('/');
    if (slash == std::string::npos) {
        LogMissing(pathfilePath);
        return nullptr;
    }
    return LoadSprite(pathfilePath.substr(0, slash), pathfilePath.substr(slash + 1));
}

std::shared_ptr<const CacheModule::Sprite> CacheModule::LoadSprite(const std::string& pathfile,
                                                                   const std::string& spriteName) {
    const std::string path = pathfile + "/" + spriteName;
    try {
        // Any entry under the path, even an empty one left by Load, keeps the sheet from being
        // read here. After a failure the lookup below still runs and reports the sprite as
        // missing.
        if (!resourcesdict.count(path)) EnterSheet(pathfile);
    } catch (const std::exception& e) {
        engine::Log::Warning("loading the sheet \"" + Shown(pathfile) + "\" failed: " + e.what());
    }
    auto it = resourcesdict.find(path);
    if (it == resourcesdict.end() || !Holds(it->second, Kind::Sprite)) {
        LogMissing(path);
        return nullptr;
    }
    // The cast does not check the type itself; it relies on the kind tested just above.
    return std::static_pointer_cast<const Sprite>(it->second);
}

void CacheModule::EnterSheet(const std::string& sheet) {
    // Assigning replaces whatever the path held before, including the empty entry that Load leaves
    // for a path it did not find.
    for (auto& sprite : FindSheet(sheet))
        resourcesdict[sprite->path] = sprite;
}

void CacheModule::LoadBundle(const std::string& path) {
    // Loads nothing: it remembers the path as the current bundle when one of the asset folders has
    // an entry of that name. When none has, the earlier bundle stays, and the closing log line is
    // written all the same.
    if (!path.empty() && Safe(path)) {
        engine::Assets& assets = engine::Assets::Current();
        for (const char* folder : {"templates/", "sprites/", "audio/", "controllers/", "materials/"}) {
            if (!assets.Exists(folder + path)) continue;
            engine::Log::Info("存在本地当前路径资源包");
            bundle = path;
            break;
        }
    }
    engine::Log::Info("资源包加载完毕");
}

CacheModule::Asset CacheModule::Find(const std::string& path, Kind kind) {
    switch (kind) {
        case Kind::Template:
            return FindTemplate(path);
        case Kind::Sprite:
            return FindSprite(path);
        case Kind::Clip:
            return FindClip(path);
        case Kind::Controller:
            return FindController(path);
        case Kind::Material:
            return FindMaterial(path);
    }
    // Reached only by a value outside the listed kinds; a new kind needs a case above and a place
    // in the list in Load.
    return nullptr;
}

std::shared_ptr<const CacheModule::Template> CacheModule::FindTemplate(const std::string& path) {
    // The path is checked before the template store is asked. Existence is all that is tested
    // here, so a fault in the template's content does not show at this point.
    if (path.empty() || !Safe(path) || !engine::Templates::Exists(path)) return nullptr;
    return std::make_shared<Template>(path);
}

std::shared_ptr<const CacheModule::Sprite> CacheModule::FindSprite(const std::string& path) {
    if (path.empty() || !Safe(path)) return nullptr;
    // Only a picture counts: an SVG, or a PNG; it gives the size (a broken one is logged).
    std::optional<engine::Vec2> size = engine::Assets::Current().SpriteSize(path);
    if (!size) return nullptr;
    auto sprite = std::make_shared<Sprite>(path);
    sprite->size = size;
    return sprite;
}

std::shared_ptr<const CacheModule::Clip> CacheModule::FindClip(const std::string& path) {
    if (path.empty() || !Safe(path)) return nullptr;
    engine::Assets& assets = engine::Assets::Current();
    const std::string file = engine::AudioClip::File(path);
    if (!assets.Exists(file)) return nullptr;
    auto clip = std::make_shared<Clip>(path);
    // WAV headers are checked here, so that a broken file is reported where it is loaded; the
    // sound device reads other formats itself.
    if (!EndsWith(file, ".ogg")) {
        // The probe needs a real file, so the asset name is first resolved; a name that cannot be
        // resolved counts as not found.
        auto resolved = assets.Resolve(file);
        if (!resolved) return nullptr;
        std::string why;
        std::optional<engine::AudioClipInfo> info = engine::AudioClip::Probe(*resolved, &why);
        if (!info) {
            engine::Log::Error("sound clip " + file + " cannot be used: " + why);
            return nullptr;
        }
        clip->info = *info;
    }
    return clip;
}

std::shared_ptr<const CacheModule::Controller> CacheModule::FindController(const std::string& path) {
    if (path.empty() || !Safe(path)) return nullptr;
    // Load tries the kinds in turn on the same path, so having no controller file is an ordinary
    // outcome and returns null before the library is asked.
    if (!engine::Assets::Current().Exists(engine::AnimationLibrary::ControllerFile(path))) return nullptr;
    auto loaded = engine::AnimationLibrary::Current().Controller(path);  // a faulty file is logged
    if (!loaded) return nullptr;
    auto controller = std::make_shared<Controller>(path);
    controller->controller = std::move(loaded);
    return controller;
}

std::shared_ptr<const CacheModule::Material> CacheModule::FindMaterial(const std::string& path) {
    if (path.empty() || !Safe(path)) return nullptr;
    const std::string file = "materials/" + path + ".json";
    engine::Assets& assets = engine::Assets::Current();
    if (!assets.Exists(file)) return nullptr;
    const engine::TemplateJson* json = assets.ReadJson(file);  // a file that is no JSON is logged
    if (!json) return nullptr;
    if (!json->is_object()) {
        engine::Log::Error(file + ": a material is an object");
        return nullptr;
    }
    auto material = std::make_shared<engine::Material>();
    // One unknown key, or a grayscale that is not true or false, rejects the whole material; the
    // half-filled one is dropped on return. An empty object is accepted and leaves the defaults.
    for (const auto& [key, value] : json->items()) {
        if (key == "grayscale" && value.is_boolean()) {
            material->grayscale = value.get<bool>();
        } else {
            engine::Log::Error(file + ": '" + key +
                               "' is no member of a material (grayscale: true or false)");
            return nullptr;
        }
    }
    auto loaded = std::make_shared<Material>(path);
    loaded->material = std::move(material);
    return loaded;
}

// Joins two sources, the sheet file first and then the pictures in the sheet's folder. With "coin"
// in the file and coin.png and gem.png in the folder, "coin" keeps the listed size and pivot and
// "gem" is added from its picture.
std::vector<std::shared_ptr<const CacheModule::Sprite>> CacheModule::FindSheet(const std::string& sheet) {
    std::vector<std::shared_ptr<const Sprite>> out;
    if (sheet.empty() || !Safe(sheet)) return out;
    engine::Assets& assets = engine::Assets::Current();

    const std::string file = SheetFile(sheet);
    std::set<std::string> listed;
    if (assets.Exists(file)) {
        if (const engine::TemplateJson* json = assets.ReadJson(file)) {  // invalid JSON is logged
            try {
                out = ReadSheetFile(*json, sheet);
            } catch (const engine::Error& e) {
                engine::Log::Error(file + ": " + e.what() + "; the sheet gives no sprites from it");
                out.clear();
            }
        }
        for (auto& sprite : out)
            listed.insert(sprite->path);
    }

    const std::string folder = "sprites/" + sheet;
    std::error_code ec;
    auto dir = assets.Exists(folder) ? assets.Resolve(folder) : std::nullopt;
    if (dir && std::filesystem::is_directory(*dir, ec)) {
        std::vector<std::string> names;
        // Errors go to ec instead of being thrown; one that occurs midway ends the loop and keeps
        // the names gathered so far.
        for (auto it = std::filesystem::directory_iterator(*dir, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            const std::filesystem::path& p = it->path();
            if (p.extension() == ".png" || p.extension() == ".svg") names.push_back(p.stem().string());
        }
        // A name with both an SVG and a PNG is one sprite (drawn from the SVG).
        std::sort(names.begin(), names.end());
        // unique removes neighbouring duplicates only, hence the sort before it. The sort also
        // makes the order of the sprites independent of the order in which the directory lists
        // them.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (const std::string& name : names) {
            const std::string path = sheet + "/" + name;
            // Skipping listed paths lets the sheet file win over the folder; otherwise the plain
            // picture would follow it in the list and replace it in EnterSheet.
            if (listed.count(path)) continue;
            std::shared_ptr<const Sprite> found = FindSprite(path);  // checks the file stays inside the root
            if (!found) continue;
            // The found sprite is const, so a copy is made to carry the sheet's name.
            auto sprite = std::make_shared<Sprite>(*found);
            sprite->sheet = sheet;
            out.push_back(std::move(sprite));
        }
    }
    return out;
}

}  // namespace KoroFramework
