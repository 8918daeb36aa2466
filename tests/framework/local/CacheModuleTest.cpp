/*
 * Checks how assets are found, cached and refused, on small files that each test writes under its
 * own asset root. An untyped load searches the asset kinds in turn and remembers a miss, while a
 * typed load looks for one kind and tries again after a miss. Asking for one sprite of a sheet
 * enters the whole sheet, and a bundle is read past the cache. The log is the second thing
 * observed: a failed request adds one exact line, which Missing() counts, beside any line that
 * gives the reason.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/CacheModule.h"
#include "framework/ColorTools.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace {

using KoroFramework::CacheModule;

// Most significant byte first, the order PNG uses: 13 becomes 00 00 00 0D. Each cast keeps the
// lowest 8 bits.
std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
// Least significant byte first, the order WAV uses: 22050 is 0x5622 and becomes 22 56 00 00.
// `bytes` may be at most 4, as shifting a 32-bit value by 32 or more is undefined.
std::string Le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

// The start of a PNG file: what the asset loader reads of it (signature and IHDR size).
std::string Png(std::uint32_t width, std::uint32_t height) {
    // The explicit lengths matter for the last part, which contains zero bytes: built from the
    // bare literal, the string would end at the first of them. No checksum and no pixel data
    // follow.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
           std::string("\x08\x06\0\0\0", 5);
}

// `seconds` of silence, 22050 samples a second, mono, 16 bits.
std::string Wav(double seconds) {
    // Cut to whole samples first and then doubled, so the count is even: 0.5 s gives 11025 samples
    // and 22050 bytes.
    const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    // The format fields have to agree with each other: one channel of 16 bits makes 2 bytes a
    // sample, hence rate * 2 bytes a second.
    std::string body = "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(rate, 4) + Le(rate * 2, 4) +
                       Le(2, 2) + Le(16, 2) + "data" + Le(bytes, 4) + std::string(bytes, '\0');
    // The RIFF size leaves out its own 8 bytes. Half a second gives 36 bytes of headers and 22050
    // of sound, so 22086.
    return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

class CacheModuleTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Points the loader at the folder Write() fills, before a test makes its first request.
        engine().SetAssetRoot(DataDir() / "assets");
        Write("templates/UI/Panel.json", R"({"objects": [{"name": "Panel"}]})");
    }
    // Creates missing folders and replaces an existing file. Binary mode keeps the picture and
    // sound bytes as they are on every platform.
    void Write(const std::string& relative, const std::string& bytes) {
        auto file = DataDir() / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Fetched anew for each use, because one test destroys the instance and a kept reference would
    // dangle.
    CacheModule& Cache() { return CacheModule::Instance(); }
    // Compares the whole line, so other errors that mention the path are not counted. Counts from
    // the last Logs().Clear().
    int Missing(const std::string& path) {
        int n = 0;
        for (auto& e : Logs().Entries())
            if (e.level == engine::LogLevel::Error && e.text == path + "未找到") ++n;
        return n;
    }
};

TEST_F(CacheModuleTest, UntypedLoadKeepsAMissingPathAndLogsItOnEveryRequest) {
    EXPECT_FALSE(Cache().Load("UI/Late"));
    // The file now exists, but the remembered miss answers the next request without a look at the
    // disk.
    Write("templates/UI/Late.json", R"({"objects": [{"name": "Late"}]})");
    EXPECT_FALSE(Cache().Load("UI/Late")) << "not looked up again";
    EXPECT_TRUE(Cache().IsCached("UI/Late"));
    EXPECT_EQ(Missing("UI/Late"), 2);

    CacheModule::Asset panel = Cache().Load("UI/Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->kind, CacheModule::Kind::Template);
    EXPECT_EQ(panel->path, "UI/Panel");
    // Compares the handles, so an equal asset loaded a second time would fail here.
    EXPECT_EQ(Cache().Load("UI/Panel"), panel) << "the same asset is handed out again";
}

TEST_F(CacheModuleTest, TypedLoadLooksAgainForAMissingPath) {
    EXPECT_FALSE(Cache().Load<CacheModule::Template>("UI/Late"));
    // A typed miss leaves no entry behind, which is what lets the second request find the new
    // file.
    EXPECT_FALSE(Cache().IsCached("UI/Late"));
    Write("templates/UI/Late.json", R"({"objects": [{"name": "Late"}]})");
    auto late = Cache().Load<CacheModule::Template>("UI/Late");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->path, "UI/Late");
    EXPECT_EQ(Missing("UI/Late"), 1);
}

TEST_F(CacheModuleTest, UntypedLoadFindsEveryKindTemplatesFirst) {
    Write("sprites/icons/coin.png", Png(64, 32));
    Write("audio/sfx/click.wav", Wav(0.5));
    // A picture and a template now share the path "icons/coin", and the template wins.
    Write("templates/icons/coin.json", R"({"objects": [{"name": "Coin"}]})");
    EXPECT_EQ(Cache().Load("icons/coin")->kind, CacheModule::Kind::Template);
    EXPECT_EQ(Cache().Load("sfx/click")->kind, CacheModule::Kind::Clip);
    Write("sprites/icons/wood.png", Png(8, 8));
    EXPECT_EQ(Cache().Load("icons/wood")->kind, CacheModule::Kind::Sprite);
}

TEST_F(CacheModuleTest, ASpriteAskedOfAPathCachedAsATemplateIsNothing) {
    Write("sprites/UI/Panel.png", Png(10, 10));
    // Enters the template under this path. The sprite file of the same name exists too, but the
    // cached entry decides and a sprite request fails.
    ASSERT_TRUE(Cache().Load("UI/Panel"));
    EXPECT_FALSE(Cache().Load<CacheModule::Sprite>("UI/Panel"));
    EXPECT_EQ(Missing("UI/Panel"), 1);
    // The failed sprite request has not harmed the entry.
    EXPECT_TRUE(Cache().Load<CacheModule::Template>("UI/Panel"));
}

TEST_F(CacheModuleTest, TypedLoadsOfEachKind) {
    Write("sprites/icons/coin.png", Png(64, 32));
    Write("audio/sfx/click.wav", Wav(0.5));
    Write("controllers/pig/walk.json", R"({"states": [{"name": "idle"}]})");

    auto coin = Cache().Load<CacheModule::Sprite>("icons/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->path, "icons/coin");
    // A picture outside a sheet carries an empty sheet name.
    EXPECT_EQ(coin->sheet, "");
    EXPECT_EQ(coin->size, (engine::Vec2{64, 32}));

    auto click = Cache().Load<CacheModule::Clip>("sfx/click");
    ASSERT_TRUE(click);
    // 22050 bytes at 44100 bytes a second are 0.5 s.
    EXPECT_DOUBLE_EQ(click->info.seconds, 0.5);
    EXPECT_EQ(click->info.sample_rate, 22050);

    auto walk = Cache().Load<CacheModule::Controller>("pig/walk");
    ASSERT_TRUE(walk) << ErrorText();
    ASSERT_TRUE(walk->controller);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

TEST_F(CacheModuleTest, ABrokenSoundFileIsReportedAndGivesNothing) {
    // Starts with the right letters but has no usable format or sound part. Two lines are
    // expected: one with the reason and the usual one for the miss.
    Write("audio/sfx/broken.wav", "RIFF....WAVEjunk");
    EXPECT_FALSE(Cache().Load<CacheModule::Clip>("sfx/broken"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "audio/sfx/broken.wav cannot be used"));
    EXPECT_EQ(Missing("sfx/broken"), 1);
}

TEST_F(CacheModuleTest, ASpriteOfASheetBringsEverySpriteOfTheSheetIntoTheCache) {
    // Three ways into a sheet: listed with a picture, listed with only a size, and present in the
    // folder without being listed.
    Write(
        "sprites/UIImages.json",
        R"({"sprites": [{"name": "UI_1012_0"}, {"name": "UI_1012_1", "size": [96, 64], "pivot": [10, 4]}]})");
    Write("sprites/UIImages/UI_1012_0.png", Png(40, 30));
    Write("sprites/UIImages/extra.png", Png(5, 6));

    auto full = Cache().Load<CacheModule::Sprite>("UIImages/UI_1012_1");
    ASSERT_TRUE(full) << ErrorText();
    EXPECT_EQ(full->path, "UIImages/UI_1012_1");
    EXPECT_EQ(full->sheet, "UIImages");
    EXPECT_EQ(full->size, (engine::Vec2{96, 64}));
    EXPECT_EQ(full->Pivot(), (engine::Vec2{10, 4})) << "the sheet entry's pivot";
    // The single request above entered all three paths.
    for (const char* path : {"UIImages/UI_1012_0", "UIImages/UI_1012_1", "UIImages/extra"})
        EXPECT_TRUE(Cache().IsCached(path)) << path;

    auto empty = Cache().Load<CacheModule::Sprite>("UIImages/UI_1012_0");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->sheet, "UIImages") << "taken from the cache, as the sheet entered it";
    EXPECT_EQ(empty->size, (engine::Vec2{40, 30})) << "a listed sprite with a picture has the picture's size";
    // Half of the 40 x 30 picture is (20, 15).
    EXPECT_EQ(empty->Pivot(), (engine::Vec2{20, 15})) << "without one in its entry: the centre";
    EXPECT_EQ(Cache().LoadSprite("UIImages/extra")->size, (engine::Vec2{5, 6}));
    EXPECT_FALSE(Cache().Load<CacheModule::Template>("UIImages/extra")) << "a sprite is no template";
    // The one error comes from asking for the sprite as a template; the sheet itself loads without
    // a complaint.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 1) << ErrorText();
}

TEST_F(CacheModuleTest, SvgPicturesCountAsSpritesAlsoInASheetFolder) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="24"></svg>)";
    Write("sprites/icons/coin.svg", svg);
    Write("sprites/Textures/tool/starsword.svg", svg);
    Write("sprites/Textures/tool/shield.svg", svg);
    Write("sprites/Textures/tool/shield.png", Png(5, 6));  // the SVG of the same name is drawn

    auto coin = Cache().Load<CacheModule::Sprite>("icons/coin");
    ASSERT_TRUE(coin) << ErrorText();
    // The size comes from the width and height attributes of the SVG.
    EXPECT_EQ(coin->size, (engine::Vec2{48, 24}));
    auto sheet = CacheModule::FindSheet("Textures/tool");
    // Three files but two names. The result is ordered by name although the starsword was written
    // first.
    ASSERT_EQ(sheet.size(), 2u) << "one sprite per name";
    EXPECT_EQ(sheet[0]->path, "Textures/tool/shield");
    EXPECT_EQ(sheet[0]->size, (engine::Vec2{48, 24}));
    EXPECT_EQ(sheet[1]->path, "Textures/tool/starsword");
}

TEST_F(CacheModuleTest, LoadSpriteReadsASheetOnlyWhenItsEntryIsMissing) {
    Write("sprites/Textures/scenes.json", R"({"sprites": [{"name": "statuary_0"}, {"name": "statuary_1"}]})");
    EXPECT_FALSE(Cache().LoadSprite(""));
    // The two-argument form joins sheet and sprite with a slash, so the entry can also be asked
    // for by its full path.
    auto first = Cache().LoadSprite("Textures/scenes", "statuary_1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, "Textures/scenes/statuary_1");
    EXPECT_FALSE(first->size) << "no picture and no size given";
    EXPECT_TRUE(Cache().IsCached("Textures/scenes/statuary_0"));
    EXPECT_EQ(Cache().LoadSprite("Textures/scenes/statuary_0")->path, "Textures/scenes/statuary_0");
    // The sheet is readable but has no such sprite, so this is an ordinary miss.
    EXPECT_FALSE(Cache().LoadSprite("Textures/scenes/statuary_9"));
    EXPECT_EQ(Missing("Textures/scenes/statuary_9"), 1);
}

TEST_F(CacheModuleTest, FaultySheetFilesAreReportedWithTheEntryAtFault) {
    // `reason` is the text that follows the sheet's file name in the log.
    struct Case {
        const char* json;
        const char* reason;
    };
    // Entries are numbered from 0, so a fault in the second sprite is reported as sprites[1].
    const Case cases[] = {
        {R"([1, 2])", "expected an object with a \"sprites\" list"},
        {R"({"sprites": [{"name": "a"}, {"nam": "b"}]})", "sprites[1]: unknown field \"nam\""},
        {R"({"sprites": [{"name": "a/b"}]})", "sprites[0].name: \"a/b\" is not a sprite name"},
        {R"({"sprites": [{"name": ".."}]})", "sprites[0].name: \"..\" refused"},
        {R"({"sprites": [{"name": "a"}, {"name": "a"}]})", "sprites[1].name: \"a\" is listed twice"},
        {R"({"sprites": [{"name": "a", "size": [3]}]})", "sprites[0].size: expected [width, height]"},
        {R"({"sprites": [{"name": "a", "size": [-1, 2]}]})", "sprites[0].size"},
        {R"({"sprites": [{"name": "a", "pivot": "middle"}]})", "sprites[0].pivot: expected [x, y]"},
        {R"({"sprites": [{"name": "a"}], "image": "x"})", "unknown field \"image\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A sheet name of its own for each case keeps the cache from answering with the result of
        // an earlier one.
        const std::string sheet = "Bad" + std::to_string(n++);
        Write("sprites/" + sheet + ".json", c.json);
        // Cleared so that the error of an earlier case cannot satisfy the check.
        Logs().Clear();
        EXPECT_FALSE(Cache().Load<CacheModule::Sprite>(sheet + "/a")) << c.json;
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "sprites/" + sheet + ".json: " + c.reason))
            << c.json << "\n"
            << ErrorText();
        EXPECT_EQ(Missing(sheet + "/a"), 1) << c.json;
    }
    Write("sprites/NotJson.json", "{");
    EXPECT_FALSE(Cache().Load<CacheModule::Sprite>("NotJson/a"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "sprites/NotJson.json: not valid JSON"));
}

TEST_F(CacheModuleTest, TypedLoadOfAMissingPathWithoutASlashLogsOnce) {
    EXPECT_FALSE(Cache().Load<CacheModule::Sprite>("nothing"));
    EXPECT_FALSE(Cache().Load<CacheModule::Clip>(""));
    EXPECT_EQ(Missing("nothing"), 1);
    EXPECT_EQ(Missing(""), 1);
    // Two misses and two lines: without a slash there is no sheet folder to try, and an empty path
    // adds no error of its own.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 2) << ErrorText();
}

TEST_F(CacheModuleTest, PathsLeavingTheAssetRootAreRefused) {
    // A real picture lies just outside the asset root, so the "../outside" requests fail because
    // they are refused and not because nothing is there.
    Write("../outside.png", Png(1, 1));
    for (const char* path : {"../outside", "/etc/passwd", "a/../../outside", "bad\\path"}) {
        Logs().Clear();
        EXPECT_FALSE(Cache().Load<CacheModule::Sprite>(path)) << path;
        EXPECT_FALSE(Cache().Load(path)) << path;
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused")) << path << ": " << ErrorText();
        // One line from the typed and one from the untyped request.
        EXPECT_EQ(Missing(path), 2) << path;
    }
    // The explicit length 10 keeps the zero byte and the "x" after it. If the path were cut at the
    // zero byte, it would name the template that SetUp wrote and the load would succeed.
    const std::string with_nul("UI/Panel\0x", 10);
    EXPECT_FALSE(Cache().Load<CacheModule::Template>(with_nul));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "UI/Panel未找到"));
}

TEST_F(CacheModuleTest, AReloadEmptiesTheCache) {
    EXPECT_FALSE(Cache().Load("UI/Late"));
    Write("templates/UI/Late.json", R"({"objects": [{"name": "Late"}]})");
    // Destroying the root module drops the cache with its remembered misses, so the untyped load
    // finds the file written meanwhile.
    KoroFramework::RootModule::DestroyInstance();
    EXPECT_FALSE(Cache().IsCached("UI/Late"));
    EXPECT_TRUE(Cache().Load("UI/Late"));
}

// Materials: a bad file is refused naming what is wrong; SetGray greys the active pictures of an
// object and its children through the shipped material names and gives them back their colours.
TEST_F(CacheModuleTest, MaterialsAndGreyedPictures) {
    // SetGray looks for exactly these two names, so the files must exist under the test's root.
    Write("materials/GrayMaterial.json", R"({"grayscale": true})");
    Write("materials/Default UI Material.json", R"({"grayscale": false})");
    Write("materials/Odd.json", R"({"shader": "x"})");
    EXPECT_FALSE(Cache().Load<CacheModule::Material>("Odd"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'shader' is no member of a material"));

    auto panel = engine::GameObject::Create("Panel");
    auto& own = panel->AddComponent<engine::Image>();
    auto child = engine::GameObject::Create("Icon", panel.Get());
    auto& icon = child->AddComponent<engine::Image>();
    auto off = engine::GameObject::Create("Off", panel.Get());
    auto& disabled = off->AddComponent<engine::Image>();
    // Only the component is switched off, while its object stays active; that is enough for
    // SetGray to pass it by.
    disabled.SetEnabled(false);

    KoroFramework::ColorTools::SetGray(*panel, true);
    ASSERT_TRUE(own.material && icon.material);
    EXPECT_TRUE(own.material->grayscale && icon.material->grayscale);
    EXPECT_FALSE(disabled.material) << "a disabled picture is left as it is";
    engine::DrawList list;
    icon.AppendDraw(list, {});
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_TRUE(list.items[0].grayscale) << "the presenter is told to draw it grey";

    // The pictures get the other material, so the pointer is still set afterwards and only the
    // grey flag is gone.
    KoroFramework::ColorTools::SetGray(*panel, false);
    ASSERT_TRUE(icon.material);
    EXPECT_FALSE(icon.material->grayscale);
}

}  // namespace

namespace {

// A bundle is a folder of assets under the asset root; its assets are read by name, of the kind
// asked for, and nothing of it enters the cache.
TEST_F(CacheModuleTest, ABundleIsAFolderUnderTheAssetRootReadByName) {
    EXPECT_FALSE(Cache().LoadAsset<CacheModule::Sprite>("Coin")) << "no bundle loaded";
    // The folder does not exist yet: the call still reports that it has finished, but no bundle is
    // set.
    Cache().LoadBundle("events/spring");
    EXPECT_FALSE(Cache().Bundle());
    EXPECT_FALSE(Logs().Contains("存在本地当前路径资源包"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "资源包加载完毕"));

    // A bundle spans the folders of the kinds: its pictures lie under sprites/ and its templates
    // under templates/, both at the bundle's path.
    Write("sprites/events/spring/Coin.png", Png(32, 16));
    Write("templates/events/spring/Stall.json", R"({"objects": [{"name": "Stall"}]})");
    Cache().LoadBundle("events/spring");
    ASSERT_TRUE(Cache().Bundle());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "存在本地当前路径资源包"));
    auto coin = Cache().LoadAsset<CacheModule::Sprite>("Coin");
    ASSERT_TRUE(coin);
    // Asked for as "Coin", the asset carries the full path with the bundle in front.
    EXPECT_EQ(coin->path, "events/spring/Coin");
    EXPECT_TRUE(Cache().LoadAsset<CacheModule::Template>("Stall"));
    EXPECT_FALSE(Cache().LoadAsset<CacheModule::Template>("Coin")) << "a sprite is no template";
    EXPECT_FALSE(Cache().LoadAsset<CacheModule::Sprite>("Nothing"));
    EXPECT_FALSE(Cache().IsCached("events/spring/Coin"));

    // Cleared so that the refusal below is surely the one just caused.
    Logs().Clear();
    Cache().LoadBundle("../outside");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused"));
    // The bundle loaded before stays in place.
    EXPECT_EQ(*Cache().Bundle(), "events/spring") << "a refused path loads no bundle";
}

}  // namespace
