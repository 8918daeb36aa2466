#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

namespace engine {

class Engine;

// The path of an asset relative to the asset root, as templates name pictures, clips and sounds.
// Reading one from a template refuses a path that would leave the root.
struct AssetPath {
    std::string path;

    bool Empty() const { return path.empty(); }
    bool operator==(const AssetPath&) const = default;
};

// Reads assets by path relative to the engine's asset root (Engine::AssetRoot) and keeps what it
// read. A path that leaves the root (a ".." part, an absolute path, a NUL, a backslash, or a
// symbolic link that points outside) is refused with an error line; a missing asset yields
// nothing and a warning line, once per path. One cache per engine.
class Assets {
  public:
    explicit Assets(Engine& engine);

    // The assets of the current engine.
    static Assets& Current();

    // Whether the text is an acceptable relative asset path; the reason when it is not.
    static bool IsSafePath(std::string_view relative, std::string* why = nullptr);

    // The file of an asset, checked to lie inside the root and to exist; nothing otherwise
    // (logged as above). An empty path is nothing, without a log line.
    std::optional<std::filesystem::path> Resolve(std::string_view relative);
    // Whether the asset exists, without logging a missing one (a refused path is still logged).
    bool Exists(std::string_view relative);

    // The bytes of a file asset, cached.
    const std::string* ReadText(std::string_view relative);
    // A JSON asset, parsed once; nothing when it is missing or not valid JSON (logged).
    const TemplateJson* ReadJson(std::string_view relative);

    // The picture of a sprite path P: "sprites/P.svg" when that file exists, else
    // "sprites/P.png" (a path that already ends in ".svg" or ".png" names its file). Nothing
    // when neither exists; a missing picture is not logged here (the presenter draws a
    // placeholder and says so once), a refused path is.
    std::optional<std::string> SpriteFile(std::string_view sprite_path);
    static bool IsSvg(std::string_view file) {
        return file.size() >= 4 && file.substr(file.size() - 4) == ".svg";
    }
    // The size of a sprite's picture in pixels: a PNG's from its header, an SVG's as it declares
    // it (engine::SvgHeader). Nothing when there is no picture, or it is neither a readable PNG
    // nor an acceptable SVG (logged once, with the file and the reason).
    std::optional<Vec2> SpriteSize(std::string_view sprite_path);

    // Forgets every cached read (after the files changed on disk).
    void Clear();

  private:
    std::optional<std::filesystem::path> Locate(std::string_view relative, bool log_missing);

    Engine& engine_;
    std::map<std::string, std::shared_ptr<std::string>, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<TemplateJson>, std::less<>> json_;
    struct SpriteInfo {
        std::optional<std::string> file;
        std::optional<Vec2> size;
    };
    const SpriteInfo& Sprite(std::string_view sprite_path);

    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::set<std::string, std::less<>> reported_;
};

// Asset paths in templates: a text, checked to stay inside the asset root.
template <>
struct FieldCodec<AssetPath> {
    static void Read(const TemplateJson& j, AssetPath& out, FieldContext& ctx);
};

// A text member read as an asset path (checked as AssetPath is): AssetPathField<Image>("sprite",
// &Image::sprite).
template <typename Owner, typename Base>
FieldDescriptor<Owner> AssetPathField(std::string name, std::string Base::*member) {
    return {std::move(name), [member](Owner& owner, const TemplateJson& j, FieldContext& ctx) {
                AssetPath path;
                FieldCodec<AssetPath>::Read(j, path, ctx);
                static_cast<Base&>(owner).*member = std::move(path.path);
            }};
}

}  // namespace engine
