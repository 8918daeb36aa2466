/*
 * Builds a small asset root on disk and checks how lookups treat paths, repeated reads and picture
 * headers. SetUp fills the root before pointing the engine at it, so a test starts with one
 * readable file inside and one forbidden file beside it. The tests then ask Assets::Current() and
 * judge both the result and the captured log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "tests/support/EngineTest.h"

using engine::Assets;

namespace {

class AssetsTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = DataDir() / "root";
        std::filesystem::create_directories(root_ / "sprites" / "ui");
        std::ofstream(root_ / "notes.txt") << "inside";
        // One level above root_, so a single ".." from the root reaches it.
        std::ofstream(DataDir() / "secret.txt") << "outside";
        engine().SetAssetRoot(root_);
    }
    // Writes the start of a PNG: signature, a chunk length of 13, the IHDR tag, then width and
    // height as big-endian numbers at offsets 16 and 20. A width of 128 becomes 0, 0, 0, 128. The
    // target folder must already exist, since the stream creates none.
    void WritePng(const std::string& relative, std::uint32_t w, std::uint32_t h) {
        unsigned char bytes[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
            bytes[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
        }
        std::ofstream(root_ / relative, std::ios::binary).write(reinterpret_cast<char*>(bytes), sizeof bytes);
    }
    std::filesystem::path root_;
};

TEST_F(AssetsTest, PathsLeavingTheRootAreRefusedAndLogged) {
    // Neither link path contains "..", so a check of the text alone would accept both; the links
    // must be followed to see where they end.
    std::filesystem::create_symlink(DataDir() / "secret.txt", root_ / "link.txt");
    std::filesystem::create_directory_symlink(DataDir(), root_ / "up");
    // The length is given because a plain C string would end at the NUL: 9 characters, the NUL and
    // 13 more make 23.
    const std::string nul("notes.txt\0../secret.txt", 23);
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {"../secret.txt", "\"..\""},
        {"sprites/../../secret.txt", "\"..\""},
        {(DataDir() / "secret.txt").string(), "absolute"},
        {nul, "NUL"},
        {"sprites\\..\\..\\secret.txt", "backslash"},
        {"link.txt", "outside the asset root"},
        {"up/secret.txt", "outside the asset root"},
    };
    for (const Case& c : cases) {
        Logs().Clear();
        EXPECT_FALSE(Assets::Current().Resolve(c.path)) << c.path;
        EXPECT_EQ(Assets::Current().ReadText(c.path), nullptr) << c.path;
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, c.reason)) << c.path << "\n" << ErrorText();
    }
}

TEST_F(AssetsTest, FilesInsideAreReadOnceAndMissingOnesLoggedOnce) {
    const std::string* text = Assets::Current().ReadText("notes.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "inside");
    std::ofstream(root_ / "notes.txt") << "changed";
    EXPECT_EQ(*Assets::Current().ReadText("notes.txt"), "inside") << "served from the cache";

    EXPECT_EQ(Assets::Current().ReadText("missing.txt"), nullptr);
    EXPECT_EQ(Assets::Current().ReadText("missing.txt"), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(Logs().Contains("asset not found: missing.txt"));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0);
}

TEST_F(AssetsTest, SpriteSizeComesFromThePngHeader) {
    WritePng("sprites/ui/pig.png", 128, 64);
    EXPECT_EQ(Assets::Current().SpriteSize("ui/pig"), (engine::Vec2{128, 64}));
    EXPECT_EQ(Assets::Current().SpriteSize("ui/pig.png"), (engine::Vec2{128, 64}));
    EXPECT_FALSE(Assets::Current().SpriteSize("ui/none"));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0) << "a missing sprite is drawn as a placeholder";
    // These are 24 bytes, as many as a PNG has up to the end of its height, so the content is
    // wrong and not just the length.
    std::ofstream(root_ / "sprites" / "ui" / "fake.png") << "not a picture at all, no";
    EXPECT_FALSE(Assets::Current().SpriteSize("ui/fake"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "not a PNG"));
}

}  // namespace
