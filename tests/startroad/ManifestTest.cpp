/*
 * Exercises the start-up services one call at a time: the version manifest and its address, the
 * download routine, the group keys, the text routines and the reading of a time answer. Input goes
 * straight into a call or through GameSettings, which has to be filled before the call that reads
 * it. The modules are shared instances, so state outlives a call unless a test tears it down. Log
 * lines are searched where a message is not part of the returned result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/AABB.h"
#include "framework/ConfigModule.h"
#include "framework/GameSettings.h"
#include "framework/LockInterScript.h"
#include "framework/NetTools.h"
#include "services/ChannelConfigs.h"
#include "services/VersionModule.h"
#include "tests/support/GameTest.h"

namespace {

using KoroFramework::AABB;
using KoroGame::VersionModule;

class ManifestTest : public snout::test::GameTest {};

TEST_F(ManifestTest, TheManifestNeedsAGameUrlAndMayCarryAnUrgentMessage) {
    struct Case {
        bool success;
        const char* text;
        bool inited, error;
        const char* errorText;
        const char* url;
        const char* notice;
    };
    // When success is false, text holds the failure description instead of a manifest. Valid JSON
    // without gameurl ends in the same error as text that is no JSON, and its urgent message is
    // dropped.
    const Case cases[] = {
        {true, R"({"gameurl": "https://example.org/g", "urgentmsg": "维护"})", true, false, "",
         "https://example.org/g", "维护"},
        {true, R"({"gameurl": "https://example.org/g"})", true, false, "", "https://example.org/g", ""},
        {true, R"({"urgentmsg": "维护"})", false, true, "无法解析服务器地址", "", ""},
        {true, "not json", false, true, "无法解析服务器地址", "", ""},
        {false, "isNetworkError: refused0https://x", false, true, "OSS连接失败", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The reference is fetched again after the teardown, so flags and texts set by the
        // preceding case cannot satisfy the checks of the next one.
        KoroFramework::RootModule::DestroyInstance();
        VersionModule& version = VersionModule::Instance();
        version.ReadManifest(c.success, c.text);
        EXPECT_EQ(version.Inited, c.inited);
        EXPECT_EQ(version.Error, c.error);
        EXPECT_EQ(version.ErrorText, c.errorText);
        EXPECT_EQ(version.URL, c.url);
        EXPECT_EQ(version.UrgentNotice, c.notice);
        EXPECT_EQ(version.HaveNotice(), std::string(c.notice) != "");
    }
    // The player-facing ErrorText is a fixed sentence; the technical cause of a failed download
    // goes to the log.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "isNetworkError: refused"));
}

TEST_F(ManifestTest, TheManifestAddressIsTheChannelFolderOfTheHostSetting) {
    GameSettings::Current().Set("services", {{"oss_host", "https://oss.example.org"}});
    EXPECT_EQ(ChannelConfigs::OSSURLJSON(), "https://oss.example.org/PublicationNumberReview/version.json");
}

// A component to own fetch routines in a test.
class Holder : public engine::Component {};

TEST_F(ManifestTest, OnlyHttpsAddressesAreFetched) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("holder");
    Holder& holder = object->AddComponent<Holder>();
    std::optional<std::pair<bool, std::string>> result;
    // No frame is stepped before the result is checked, so a refusal has to reach the callback
    // within StartRoutine itself. The optional tells a callback that did not run from one that
    // reported false.
    holder.StartRoutine(KoroFramework::NetTools::GetRemoteContent(
        "http://example.org/version.json",
        [&](bool ok, const std::string& text) { result.emplace(ok, text); }));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->first);
    EXPECT_TRUE(result->second.starts_with("isNetworkError: ")) << result->second;
    EXPECT_TRUE(result->second.ends_with("http://example.org/version.json"));
    EXPECT_TRUE(Logs().Contains("下载http://example.org/version.json"));
}

TEST_F(ManifestTest, AnHttpErrorTextNamesTheStatusOnce) {
    EXPECT_EQ(KoroFramework::NetTools::HttpErrorText(404, "https://x/v.json"),
              "isHttpError: Not Found404https://x/v.json");
    // 599 has no standard reason phrase, so the general words "HTTP Error" stand in its place;
    // phrase, code and address follow each other without separators.
    EXPECT_EQ(KoroFramework::NetTools::HttpErrorText(599, "https://x"),
              "isHttpError: HTTP Error599https://x");
}

TEST_F(ManifestTest, TheGroupKeysComeFromTheSecretsAndAreChecked) {
    auto& config = KoroFramework::ConfigModule::Instance();
    // A key of 5 characters is refused and leaves OneKey unset, while the one of 32 characters
    // below is accepted by the same instance.
    GameSettings::Current().Set("secrets", {{"qq_android_key", "short"}});
    EXPECT_FALSE(config.SetData(""));
    EXPECT_FALSE(config.OneKey);
    GameSettings::Current().Set("secrets", {{"qq_group", "123456"},
                                            {"qq_android_key", std::string(32, 'a')},
                                            {"ad_unit_id", "unit-secret-value"}});
    EXPECT_TRUE(config.SetData(""));
    ASSERT_TRUE(config.OneKey);
    EXPECT_EQ(config.OneKey->QQGroupUin, "123456");
    EXPECT_TRUE(config.OneKey->Show);
    EXPECT_EQ(config.AdUnit, "unit-secret-value");
    EXPECT_FALSE(Logs().Contains("unit-secret-value")) << "a secret is never logged";
}

TEST_F(ManifestTest, TheTextRoutinesWorkCharacterByCharacter) {
    std::string t1, t2;
    AABB::Interweave("ab", "c", t1, t2);  // "ab2c1"
    // Places 0, 2 and 4 of the joined text go to t1, places 1 and 3 to t2; the shorter half is
    // filled up with "$".
    EXPECT_EQ(t1, "a21");
    EXPECT_EQ(t2, "bc$");
    AABB::Show("abc");
    // Each character code is lowered by its position: 97-0, 98-1 and 99-2 all give 97.
    EXPECT_TRUE(Logs().Contains("{97,97,97}"));
    EXPECT_EQ(AABB::Encode("source", ""), "source");
    // The key character has the value 1, so 97 becomes 98 and 98 becomes 99, each number written
    // after an "@".
    EXPECT_EQ(AABB::Encode("ab", "\x01"), "@98@99");
    EXPECT_EQ(AABB::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AABB::Secret().size(), 19u);
    Logs().Clear();
    AABB::Show(AABB::Secret());
    EXPECT_TRUE(Logs().Contains("{75,110,114,")) << "Show undoes Secret's offsets";
}

TEST_F(ManifestTest, ATimeAnswerIsMillisecondsAfterItsTwoFirstCharacters) {
    engine::DateTime read;
    ASSERT_TRUE(LockInterScript::ReadAnswer("a=0", read));
    // The answer is read as local time, so the distance between local time and UTC is taken off
    // before comparing with the epoch. Both clock readings must show the same instant for this to
    // be exact.
    const std::int64_t offset = engine::Clock::Now().ticks - engine::Clock::UtcNow().ticks;
    EXPECT_EQ(read.ticks - offset,
              engine::DateTime::FromCivil(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)->ticks);
    EXPECT_FALSE(LockInterScript::ReadAnswer("a=soon", read));
}

}  // namespace
