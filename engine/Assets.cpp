/*
 * Turns relative asset names into checked files under the asset root and caches what is read from
 * them. Each lookup goes through Locate, which first tests the text of the path and then the real
 * place on disk. Texts feed the JSON cache, while sprites have their own cache of file and size.
 * Returned pointers and references belong to these caches and end with Clear.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/BoundedFile.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SvgHeader.h"

namespace engine {

namespace {

// Whether `inner` is `root` or lies below it; both are canonical.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& inner) {
    // Compares whole path parts rather than characters, so "/data/assets2" does not count as lying
    // inside "/data/assets".
    auto r = root.begin(), i = inner.begin();
    for (; r != root.end(); ++r, ++i) {
        if (r->empty()) continue;  // a trailing separator
        if (i == inner.end() || *r != *i) return false;
    }
    return true;
}

}  // namespace

Assets::Assets(Engine& engine) : engine_(engine) {}

Assets& Assets::Current() {
    return Engine::Current().Subsystem<Assets>();
}

// Looks at the text only and never touches the disk. The first broken rule sets the reason; on
// success `why` is left as it was. An empty text passes, so callers that need a name must test for
// that themselves, as Locate does.
bool Assets::IsSafePath(std::string_view relative, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (relative.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    if (relative.find('\\') != std::string_view::npos) return refuse("it holds a backslash");
    if (!relative.empty() && relative.front() == '/') return refuse("it is an absolute path");
    if (relative.size() >= 2 && relative[1] == ':') return refuse("it names a drive");
    std::string_view rest = relative;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part == "..") return refuse("it climbs out with \"..\"");
        // "a//b" is refused here, but "a/" passes: after its slash nothing is left and the loop
        // ends.
        if (part.empty() && slash != std::string_view::npos) return refuse("it has an empty part");
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return true;
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view relative, bool log_missing) {
    if (relative.empty()) return std::nullopt;
    std::string why;
    // Cut at the first NUL so that the log line stays printable even for a path refused because of
    // one.
    std::string shown(relative.substr(0, relative.find('\0')));
    if (!IsSafePath(relative, &why)) {
        Log::Error("asset path \"" + shown + "\" refused: " + why);
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::path root = std::filesystem::weakly_canonical(engine_.AssetRoot(), ec);
    // If the root cannot be made canonical, it is used as configured.
    if (ec) root = engine_.AssetRoot();
    std::filesystem::path file = root / std::filesystem::path(std::string(relative));
    bool exists = std::filesystem::exists(file, ec);
    if (exists) {
        // Links may point anywhere: the real place must still be inside the root.
        std::filesystem::path real = std::filesystem::canonical(file, ec);
        if (ec || !Inside(root, real)) {
            Log::Error("asset path \"" + shown + "\" refused: it leads outside the asset root");
            return std::nullopt;
        }
        // The canonical path is handed out, with links already resolved, so callers open the very
        // place that was checked.
        return real;
    }
    // The order matters: a quiet lookup stops at log_missing and leaves reported_ alone, so a
    // later Resolve of the same path still gives its warning.
    if (log_missing && reported_.insert(shown).second) Log::Warning("asset not found: " + shown);
    return std::nullopt;
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view relative) {
    return Locate(relative, true);
}

bool Assets::Exists(std::string_view relative) {
    return Locate(relative, false).has_value();
}

// Only successful reads are cached, so a file that was missing or unreadable is tried again on the
// next call. The pointer stays good until Clear, since the map keeps the text alive.
const std::string* Assets::ReadText(std::string_view relative) {
    if (auto it = texts_.find(relative); it != texts_.end()) return it->second.get();
    auto file = Resolve(relative);
    if (!file) return nullptr;
    std::shared_ptr<std::string> text;
    try {
        text = std::make_shared<std::string>(BoundedFile::Read(*file, kMaxJsonFileBytes, "a text asset"));
    } catch (const Error& e) {
        Log::Error("asset " + std::string(relative) + " cannot be read: " + e.what());
        return nullptr;
    }
    texts_.emplace(std::string(relative), text);
    return text.get();
}

const TemplateJson* Assets::ReadJson(std::string_view relative) {
    if (auto it = json_.find(relative); it != json_.end()) return it->second.get();
    const std::string* text = ReadText(relative);
    if (!text) return nullptr;
    std::string error;
    std::optional<TemplateJson> parsed = TryParseJson(*text, relative, error);
    // For "a.json" the first 7 characters, the name and its colon, are dropped because the line
    // already starts with the name. The min keeps substr from throwing on a shorter message.
    if (!parsed) {
        // The message names the file, then the place: "<file>: not valid JSON: <line>:<column>: ...".
        Log::Error(std::string(relative) +
                   ": not valid JSON: " + error.substr(std::min(error.size(), relative.size() + 1)));
        return nullptr;
    }
    auto json = std::make_shared<TemplateJson>(std::move(*parsed));
    json_.emplace(std::string(relative), json);
    return json.get();
}

// Unlike texts, failures are cached too: a sprite without a picture keeps an empty entry, and its
// file is not looked for again until Clear. Map entries do not move, so the returned reference
// survives later insertions.
const Assets::SpriteInfo& Assets::Sprite(std::string_view sprite_path) {
    if (auto it = sprites_.find(sprite_path); it != sprites_.end()) return it->second;
    SpriteInfo info;
    const std::string base = "sprites/" + std::string(sprite_path);
    auto ends = [&](const char* tail) {
        return base.size() > 4 && base.compare(base.size() - 4, 4, tail) == 0;
    };
    std::vector<std::string> candidates;
    if (ends(".svg") || ends(".png"))
        candidates = {base};
    else
        candidates = {base + ".svg", base + ".png"};
    std::optional<std::filesystem::path> found;
    for (const std::string& file : candidates) {
        // Without this an empty path would look for "sprites/.svg".
        if (sprite_path.empty()) break;
        if ((found = Locate(file, false))) {
            info.file = file;
            break;
        }
        if (!IsSafePath(file)) break;  // refused (and logged) once, not once per candidate
    }
    if (found && IsSvg(*info.file)) {
        std::ifstream in(*found, std::ios::binary);
        // Read at most one byte past the limit: enough to refuse a file that is too long.
        std::string text(SvgHeader::kMaxBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        std::string why;
        info.size = SvgHeader::DeclaredSize(text, &why);
        // A refused SVG loses its file as well as its size, so SpriteFile yields nothing for it. A
        // bad PNG below keeps its file and lacks only the size.
        if (!info.size) {
            Log::Error("sprite " + std::string(sprite_path) + ": " + *info.file + " cannot be used: " + why);
            info.file.reset();
        }
    } else if (found) {
        // PNG: 8-byte signature, then the IHDR chunk whose data starts with the big-endian
        // width and height.
        std::ifstream in(*found, std::ios::binary);
        unsigned char head[24] = {};
        static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (in.read(reinterpret_cast<char*>(head), sizeof head) &&
            std::equal(kSignature, kSignature + 8, head) &&
            std::equal(head + 12, head + 16, reinterpret_cast<const unsigned char*>("IHDR"))) {
            // Reads four bytes, highest first: 00 00 01 40 gives 256 + 64 = 320. Shifting unsigned
            // values keeps a high first byte from overflowing a signed int.
            auto be = [&](int at) {
                return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) |
                       (std::uint32_t(head[at + 2]) << 8) | std::uint32_t(head[at + 3]);
            };
            info.size = Vec2{static_cast<float>(be(16)), static_cast<float>(be(20))};
        } else {
            Log::Error("sprite " + std::string(sprite_path) + " is not a PNG file");
        }
    }
    return sprites_.emplace(std::string(sprite_path), std::move(info)).first->second;
}

std::optional<std::string> Assets::SpriteFile(std::string_view sprite_path) {
    return Sprite(sprite_path).file;
}

std::optional<Vec2> Assets::SpriteSize(std::string_view sprite_path) {
    return Sprite(sprite_path).size;
}

// Also forgets which missing paths were reported, so they are warned about anew. Pointers from
// ReadText and ReadJson must not be used after this.
void Assets::Clear() {
    texts_.clear();
    json_.clear();
    sprites_.clear();
    reported_.clear();
}

// Checks the form of the path only; whether the asset exists shows when it is first looked up.
void FieldCodec<AssetPath>::Read(const TemplateJson& j, AssetPath& out, FieldContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected an asset path text");
    std::string path = j.get<std::string>();
    std::string why;
    if (!Assets::IsSafePath(path, &why)) ctx.Fail("asset path \"" + path + "\" refused: " + why);
    out.path = std::move(path);
}

}  // namespace engine
