#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "tables/Module.h"

namespace engine {
class AnimatorController;
}

namespace KoroFramework {

// The game's asset cache: assets are looked up once by asset path and kept for later requests,
// for the life of the module (a game reload empties it). Nothing is ever evicted.
//
// The kinds of asset, each found by its path P under the asset root:
//   Template    an object template, "templates/P.json";
//   Sprite      a picture, "sprites/P.svg" or "sprites/P.png", or a sprite of a sprite sheet (below);
//   Clip        a sound clip, "audio/P.wav" (P may end in ".wav" or ".ogg");
//   Controller  an animator controller, "controllers/P.json";
//   Material    how pictures are drawn, "materials/P.json": {"grayscale": true}.
//
// Sprite sheets. A sheet S groups sprites that are named "S/<name>". Its sprites are:
//   - those listed in "sprites/S.json":
//       {"sprites": [{"name": "UI_1012_0"}, {"name": "UI_1012_1", "size": [96, 64]}]}
//     A listed sprite is drawn from "sprites/S/<name>.svg" or ".png" when one exists, otherwise as
//     the presenter's placeholder; "size" (optional) is its size in pixels when it has no file;
//     "pivot" (optional, [x, y] in pixels from the lower left corner) its pivot point.
//   - and every "sprites/S/<name>.svg" and ".png" in the folder S itself.
// A faulty sheet file is logged with its file and the entry at fault, and gives no sprites.
//
// A module of the registry: made on the first read of Instance, ended by a game reload.
class CacheModule : public Module<CacheModule> {
  public:
    enum class Kind { Template, Sprite, Clip, Controller, Material };

    // One loaded asset, named by the asset path it was loaded from.
    struct Loaded {
        Loaded(Kind k, std::string p) : kind(k), path(std::move(p)) {}
        virtual ~Loaded() = default;
        Kind kind;
        std::string path;
    };
    // An object template; engine::Templates::Instantiate(path) builds copies of it.
    struct Template : Loaded {
        static constexpr Kind kKind = Kind::Template;
        explicit Template(std::string p) : Loaded(kKind, std::move(p)) {}
    };
    // A picture; `path` is what an engine::Image or SpriteRenderer takes as its sprite.
    struct Sprite : Loaded {
        static constexpr Kind kKind = Kind::Sprite;
        explicit Sprite(std::string p) : Loaded(kKind, std::move(p)) {}
        std::string sheet;                  // the sheet it came from; empty for a picture of its own
        std::optional<engine::Vec2> size;   // its size in pixels, when known
        std::optional<engine::Vec2> pivot;  // the pivot its sheet entry gives, in pixels
        // The pivot point in pixels from the lower left corner: the sheet entry's, else the
        // picture's centre (half its size); (0, 0) for a sprite of unknown size.
        engine::Vec2 Pivot() const {
            if (pivot) return *pivot;
            return size ? *size * 0.5f : engine::Vec2{};
        }
    };
    // A sound clip; `path` is what an engine::AudioSource takes as its clip.
    struct Clip : Loaded {
        static constexpr Kind kKind = Kind::Clip;
        explicit Clip(std::string p) : Loaded(kKind, std::move(p)) {}
        engine::AudioClipInfo info;
    };
    struct Controller : Loaded {
        static constexpr Kind kKind = Kind::Controller;
        explicit Controller(std::string p) : Loaded(kKind, std::move(p)) {}
        std::shared_ptr<const engine::AnimatorController> controller;
    };
    // What an engine::Graphic takes as its material.
    struct Material : Loaded {
        static constexpr Kind kKind = Kind::Material;
        explicit Material(std::string p) : Loaded(kKind, std::move(p)) {}
        std::shared_ptr<const engine::Material> material;
    };
    using Asset = std::shared_ptr<const Loaded>;

    // Starts with an empty cache.
    void Init() override;

    // The asset at `pathfile` whatever its kind (a template first, then a sprite, a clip, a
    // controller), looked up on the first request only. A path with nothing behind it (no such
    // asset, or a path that leaves the asset root) is kept as nothing: it is not looked up again,
    // and this and every later request log the error "<path>未找到".
    Asset Load(const std::string& pathfile);

    // The asset at `pathfile` as a T (Template, Sprite, Clip, Controller or Material), or nothing:
    //   1. a cached entry answers (nothing when it holds another kind, or nothing);
    //   2. otherwise the asset is looked up and, when found, cached;
    //   3. otherwise the path is taken as "<sheet>/<name>": every sprite of the sheet is cached
    //      under "<sheet>/<name>" (replacing entries of the same path), and the entry of the path
    //      answers.
    // Every failure logs "<path>未找到" once and gives nothing; a missing path is not cached, so
    // the next request looks again.
    template <typename T>
    std::shared_ptr<const T> Load(const std::string& pathfile) {
        static_assert(std::is_base_of_v<Loaded, T> && !std::is_same_v<Loaded, T>,
                      "an asset kind of the cache");
        return std::static_pointer_cast<const T>(LoadTyped(pathfile, T::kKind));
    }

    // A sprite of a sheet: "<sheet>/<name>" split at its last "/". Nothing for an empty path.
    std::shared_ptr<const Sprite> LoadSprite(const std::string& pathfilePath);
    // The sprite `spriteName` of the sheet `pathfile`; the sheet is read into the cache when
    // that entry is missing. Logs "<path>未找到" when there is no such sprite.
    std::shared_ptr<const Sprite> LoadSprite(const std::string& pathfile, const std::string& spriteName);

    // Asset bundles. A bundle is a folder of assets of our own under the asset root, named by a
    // path B: its assets are those under B in each kind's folder ("templates/B/", "sprites/B/",
    // "audio/B/", "controllers/B/", "materials/B/"), read through the same confined loader.
    // LoadBundle logs "存在本地当前路径资源包" and takes B as `bundle` when one of those folders
    // exists (a path leaving the asset root is refused and logged), then logs "资源包加载完毕" in
    // every case. LoadAsset gives the bundle's asset `assetName` (the asset at "B/<assetName>")
    // as a T, or nothing when no bundle is loaded or it lacks the name; it keeps nothing in the
    // cache.
    void LoadBundle(const std::string& path);
    template <typename T>
    std::shared_ptr<const T> LoadAsset(const std::string& assetName) const {
        static_assert(std::is_base_of_v<Loaded, T> && !std::is_same_v<Loaded, T>,
                      "an asset kind of the cache");
        if (!bundle || assetName.empty()) return nullptr;
        return std::static_pointer_cast<const T>(Find(*bundle + "/" + assetName, T::kKind));
    }
    // The loaded bundle's path; none until LoadBundle finds one.
    const std::optional<std::string>& Bundle() const { return bundle; }

    // Whether the cache holds an entry for the path (also an entry of nothing).
    bool IsCached(const std::string& pathfile) const { return resourcesdict.count(pathfile) > 0; }

    // The asset loader under the cache, which reads without keeping anything (and without
    // logging a missing asset; a refused path is logged). For the callers that bypass the cache.
    static std::shared_ptr<const Template> FindTemplate(const std::string& path);
    static std::shared_ptr<const Sprite> FindSprite(const std::string& path);
    static std::shared_ptr<const Clip> FindClip(const std::string& path);
    static std::shared_ptr<const Controller> FindController(const std::string& path);
    // A material file that is not an object of known members is logged and gives nothing.
    static std::shared_ptr<const Material> FindMaterial(const std::string& path);
    // Every sprite of a sheet (see above): those of the sheet file in its order, then the other
    // pictures of the folder by name.
    static std::vector<std::shared_ptr<const Sprite>> FindSheet(const std::string& sheet);
    // "sprites/<sheet>.json".
    static std::string SheetFile(const std::string& sheet) { return "sprites/" + sheet + ".json"; }

  private:
    Asset LoadTyped(const std::string& pathfile, Kind kind);
    static Asset Find(const std::string& path, Kind kind);
    void EnterSheet(const std::string& sheet);

    std::unordered_map<std::string, Asset> resourcesdict;
    std::optional<std::string> bundle;
};

}  // namespace KoroFramework
