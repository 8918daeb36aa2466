/*
 * Tests translated texts, text styles and translated pictures against small tables, templates and
 * a sprite written to disk for each test. The language state picks a column of the language table,
 * LocalModule copies that column when it is made, and TextEx and LocalImage look their keys up in
 * the copy. A change of language therefore reaches them only after a reload. Each test sets the
 * language first, reloads if the module already exists, and then creates objects from templates or
 * sets texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/FrameworkComponents.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "state/LanguageModule.h"
#include "tables/LanguageData.h"
#include "tables/RootModule.h"
#include "tables/StyleData.h"
#include "tests/tables/TableTestSupport.h"
#include "ui/LocalImage.h"
#include "ui/LocalModule.h"
#include "ui/TextEx.h"

namespace {

using engine::GameObject;
using engine::Ref;
using KoroFramework::LocalModule;
using KoroFramework::TextEx;
using KoroGame::LanguageModule;

// The last four languages get a text with their own prefix, so a lookup that reads the wrong
// column gives a visibly different result, such as "ja:开始" in place of "Start".
LanguageData Row(std::string key, std::string zh, std::string en, std::string zhTW) {
    LanguageData row;
    row.MessageID = std::move(key);
    row.zh = std::move(zh);
    row.en = std::move(en);
    row.zhTW = std::move(zhTW);
    row.ja = "ja:" + row.MessageID;
    row.ko = "ko:" + row.MessageID;
    row.es = "es:" + row.MessageID;
    row.pt = "pt:" + row.MessageID;
    return row;
}

// PNG stores its integers with the highest byte first: 300 is 0x0000012C and becomes the bytes 00
// 00 01 2C.
std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
// Builds just the signature and the IHDR fields, with no checksum and no pixel data, which is
// enough where only the size is read. The length 13 counts two 4-byte sizes and the 5 bytes after
// them. Both literals get an explicit length, and the last one needs it: its zero bytes would
// otherwise end the string early.
std::string Png(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
           std::string("\x08\x06\0\0\0", 5);
}

// A language table of three texts, one text style, and the templates that use them.
class LocalTextTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        RegisterFrameworkComponents();
        WriteEmptyOverrides();
        WriteBlob<LanguageData>({Row("开始", "开始", "Start", "開始"), Row("关闭", "关闭", "Close", "關閉"),
                                 Row("标题图", "ui/title_zh", "ui/title_en", "ui/title_tw")});
        StyleData style;
        style.styleID = 1;
        style.Desc = "title";
        style.Prefab = "styles/Title";
        // Style 2 has a row, but no template is written at its path. That makes it a different
        // failure from a style number with no row at all.
        StyleData broken;
        broken.styleID = 2;
        broken.Prefab = "styles/Missing";
        WriteBlob<StyleData>({style, broken});
        // The style keeps a ContentSizeFitter and has no LayoutElement. The style tests tell by
        // these two types what was kept and what was destroyed.
        Write("templates/styles/Title.json", R"({"objects": [{"name": "Title", "components": [
            {"type": "RectTransform"}, {"type": "TextEx"}, {"type": "ContentSizeFitter"}]}]})");
        // Only the English path gets a picture, so the Traditional Chinese path of the same key
        // leads to a missing sprite.
        Write("sprites/ui/title_en.png", Png(300, 120));
        Language(1);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of the statement and
    // can be read as soon as this returns.
    void Write(const std::string& relative, const std::string& bytes) {
        auto file = Root() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Sets only the state: 1 reads the English column and 2 the Traditional Chinese one. A
    // LocalModule that already exists keeps its old texts until Reload.
    void Language(int code) { LanguageModule::Instance().SetLanguageState(code); }
    // A game reload: the modules are made anew, in the language stored now.
    void Reload() { KoroFramework::RootModule::DestroyInstance(); }

    // Takes the component list as comma-separated JSON objects, one of which must be a TextEx
    // because the result is dereferenced. Every call writes the same template path, so the asset
    // cache is cleared first; otherwise a second call could get the earlier template. The returned
    // reference belongs to the object in label_, so don't use it after the next call.
    TextEx& MakeText(const std::string& components) {
        Write("templates/UI/Label.json",
              R"({"objects": [{"name": "Label", "components": [)" + components + "]}]}");
        engine::Assets::Current().Clear();
        label_ = engine::Templates::Instantiate("UI/Label");
        EXPECT_TRUE(label_) << ErrorText();
        return *label_->GetComponent<TextEx>();
    }

    Ref<GameObject> label_;
};

TEST_F(LocalTextTest, TheModuleCopiesTheColumnOfTheLanguageCurrentWhenItIsMade) {
    // Must come before the first use of LocalModule, which fixes the column.
    Language(2);
    EXPECT_EQ(LocalModule::Local("开始"), "開始");
    EXPECT_EQ(LocalModule::Instance().dic.size(), 3u);
    Language(1);
    EXPECT_EQ(LocalModule::Local("开始"), "開始") << "a change of language waits for the next reload";
    EXPECT_EQ(LanguageModule::Instance().GetLanguage("开始"), "Start") << "while GetLanguage follows at once";
    Reload();
    EXPECT_EQ(LocalModule::Local("开始"), "Start");
}

TEST_F(LocalTextTest, AMissingKeyGivesTheDefaultOrTheKey) {
    EXPECT_EQ(LocalModule::Local("没有"), "没有");
    EXPECT_EQ(LocalModule::Local("没有", "fallback"), "fallback");
    // An empty default is a default like any other and is returned, whereas leaving the argument
    // out returns the key.
    EXPECT_EQ(LocalModule::Local("没有", ""), "");
    EXPECT_EQ(LocalModule::Local("关闭", "fallback"), "Close");
}

TEST_F(LocalTextTest, AnUnknownLanguageReadsEnglishWithAWarningPerRow) {
    Language(9);
    Logs().Clear();
    EXPECT_EQ(LocalModule::Local("关闭"), "Close");
    EXPECT_EQ(LocalModule::Local("标题图"), "ui/title_en");
    int warnings = 0;
    for (auto& e : Logs().Entries())
        if (e.level == engine::LogLevel::Warning && e.text == "未知语言状态: 9，已回退英语") ++warnings;
    // The first lookup copies all three rows and warns once for each. The second reads the
    // finished copy and adds nothing; a warning per lookup would give 2.
    EXPECT_EQ(warnings, 3);
}

TEST_F(LocalTextTest, ALocalisedTextShowsItsTemplateKeyTranslated) {
    TextEx& text = MakeText(R"({"type": "TextEx", "text": "开始", "m_Localization": true})");
    EXPECT_EQ(text.GetText(), "Start");
    TextEx& plain = MakeText(R"({"type": "TextEx", "text": "开始"})");
    EXPECT_EQ(plain.GetText(), "开始");
    plain.SetText("关闭");
    EXPECT_EQ(plain.GetText(), "关闭") << "without localisation a text is shown as given";
}

TEST_F(LocalTextTest, TheSameKeyIsTranslatedOnceAndAnEmptyTextForgetsIt) {
    TextEx& text = MakeText(R"({"type": "TextEx", "m_Localization": true})");
    text.SetText("关闭");
    EXPECT_EQ(text.GetText(), "Close");

    Language(2);
    Reload();  // the texts are now Traditional Chinese
    text.SetText("关闭");
    // TextEx compares the new key with the one it last showed and skips the lookup when they
    // match, even though the module now holds "關閉".
    EXPECT_EQ(text.GetText(), "Close") << "the key already shown is not translated again";
    text.SetText("");
    EXPECT_EQ(text.GetText(), "");
    text.SetText("关闭");
    EXPECT_EQ(text.GetText(), "關閉") << "the key was forgotten, so it is translated again";
    text.SetText("没有这个");
    EXPECT_EQ(text.GetText(), "没有这个");
}

TEST_F(LocalTextTest, AStyleDestroysTheComponentsItsTemplateLacks) {
    // One LayoutElement stands before the TextEx and one after it, so the style has to remove
    // components on both sides of the text that applies it, while that text survives.
    TextEx& text = MakeText(R"({"type": "LayoutElement"}, {"type": "ContentSizeFitter"},
        {"type": "TextEx", "text": "开始", "m_Localization": true, "m_UseStyle": true, "m_Style": 1},
        {"type": "LayoutElement"})");
    EXPECT_EQ(label_->GetComponents<engine::LayoutElement>().size(), 0u) << ErrorText();
    EXPECT_EQ(label_->GetComponents<engine::ContentSizeFitter>().size(), 1u);
    EXPECT_EQ(text.GetText(), "Start");
    EXPECT_TRUE(text.UseStyle());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

TEST_F(LocalTextTest, AStyleWithoutARowOrTemplateChangesNothing) {
    TextEx& text = MakeText(R"({"type": "TextEx", "text": "开始"}, {"type": "LayoutElement"})");
    // Style 2 has a row without a template and style 7 has no row. ChangeStyle tries both although
    // m_UseStyle is not set; only SetStyle depends on that flag.
    for (int style : {2, 7}) {
        Logs().Clear();
        text.ChangeStyle(style);
        EXPECT_EQ(label_->GetComponents<engine::LayoutElement>().size(), 1u) << style;
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "style " + std::to_string(style)))
            << ErrorText();
    }
    text.SetStyle(1);
    EXPECT_EQ(text.Style(), 1);
    EXPECT_EQ(label_->GetComponents<engine::LayoutElement>().size(), 1u)
        << "styles apply only with m_UseStyle";
    text.SetUseStyle(true);
    // The style number is already 1 from the call above, so an equal number must not keep the
    // style from being applied once the flag is on.
    text.SetStyle(1);
    EXPECT_EQ(label_->GetComponents<engine::LayoutElement>().size(), 0u);
}

TEST_F(LocalTextTest, ALocalImageShowsTheSpriteAtTheTranslatedPathInItsOwnSize) {
    const std::string image = R"({"name": "Picture", "components": [{"type": "Image"},
        {"type": "LocalImage", "image": {"ref": ""}, "filepathkey": "KEY"}]})";
    auto make = [&](const std::string& key) {
        std::string json = image;
        // The search is case-sensitive, so it finds the placeholder and not the end of
        // "filepathkey".
        json.replace(json.find("KEY"), 3, key);
        Write("templates/UI/Picture.json", R"({"objects": [)" + json + "]}");
        engine::Assets::Current().Clear();
        Ref<GameObject> object = engine::Templates::Instantiate("UI/Picture");
        EXPECT_TRUE(object) << ErrorText();
        return object;
    };
    Ref<GameObject> title = make("标题图");
    engine::Image* picture = title->GetComponent<engine::Image>();
    EXPECT_EQ(picture->sprite, "ui/title_en");
    // The size comes from the header that Png wrote for title_en, 300 by 120.
    EXPECT_EQ(picture->Rect().Size(), (engine::Vec2{300, 120}));

    Language(2);
    Reload();
    Ref<GameObject> tw = make("标题图");
    EXPECT_EQ(tw->GetComponent<engine::Image>()->sprite, "") << "ui/title_tw has no picture";
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no sprite at \"ui/title_tw\""));

    // This key has no language row, so it is used as the path itself. It climbs out of the sprite
    // folder, and the result is an error and no sprite, not the warning a missing picture gives.
    Ref<GameObject> outside = make("../escape");
    EXPECT_EQ(outside->GetComponent<engine::Image>()->sprite, "");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused"));
}

}  // namespace
