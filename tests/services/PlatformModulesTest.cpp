/*
 * Checks the platform-facing services of a logged-in player: the store catalogue, device identity
 * and information calls, analytics forwarding, and the real-name rules. Android is imitated by
 * writing a settings block, which the bridge calls consult when they run, so a test can switch the
 * platform halfway through. Results are read from outside the modules, through item counts, log
 * lines, the forwarder's own record of what it sent, and saved keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameSettings.h"
#include "framework/SaveStore.h"
#include "services/AnalyticSDKsModule.h"
#include "services/KoroExtern.h"
#include "services/RealNameModule.h"
#include "services/SDKMap.h"
#include "services/StoreModule.h"
#include "state/ItemsModule.h"
#include "tests/support/GameTest.h"

namespace {

class PlatformModulesTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Login();
    }
    // The tests rely on a call replacing the earlier block whole: the fingerprint test omits
    // "signature" the second time and expects it to be gone.
    static void Android(nlohmann::json android) {
        GameSettings::Current().Set("services", {{"android", android}});
    }
};

TEST_F(PlatformModulesTest, TheCatalogueGrantsOnlyTheFirstGoodOfAnOfferAndFindsOffersByProduct) {
    StoreModule& store = StoreModule::Instance();
    store.InitSDK();
    ASSERT_EQ(store.Items().size(), 1u);
    const std::vector<int>& offers = store.Items().at(StoreModule::kOfferGroup);
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.front(), 20001);
    // Offer 20001 lists coins, wood and stone: only the coins come.
    auto& items = KoroGame::ItemsModule::Instance();
    // The counts below are absolute totals, so a change to what a new player starts with would
    // break them as well as a change to the offer.
    store.GetStoreItem(20001);
    EXPECT_EQ(items.GetItemsCount(1), 2000);
    EXPECT_EQ(items.GetItemsCount(2), 0);
    EXPECT_EQ(items.GetItemsCount(3), 0);
    EXPECT_EQ(store.GetIndexByPurchaseID("snoutfield.store.20002"), 20002);
    EXPECT_EQ(store.GetIndexByPurchaseID("no.such.product"), -1);
    store.BuyItem(20001);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "StoreModule.BuyItem 20001"));
    EXPECT_EQ(items.GetItemsCount(1), 2000) << "buying buys nothing";
}

TEST_F(PlatformModulesTest, TheDeviceIdIsTheStoredOneOnlyWhileTheBridgeAnswers) {
    // Taken before any Android block is set, as the baseline for the last check.
    const std::string engineId = KoroExtern::DeviceUniqueIdentifier();
    KoroFramework::SaveStore::Prefs().SetString(KoroExtern::kDeviceIdPreference, "kept-id");
    Android({{"available", true}, {"uid", "android-uid"}});
    EXPECT_EQ(KoroExtern::DeviceBundleID(), "kept-id");
    KoroFramework::SaveStore::Prefs().DeleteKey(KoroExtern::kDeviceIdPreference);
    EXPECT_EQ(KoroExtern::DeviceBundleID(), "android-uid");
    // Stored again so that the last check shows the kept id being passed over, not merely missing.
    KoroFramework::SaveStore::Prefs().SetString(KoroExtern::kDeviceIdPreference, "kept-id");
    Android({{"available", false}});
    EXPECT_EQ(KoroExtern::DeviceBundleID(), engineId)
        << "off Android the engine's identifier, whatever is stored";
}

TEST_F(PlatformModulesTest, OffAndroidTheInformationCallsSayNull) {
    for (const std::string& answer :
         {KoroExtern::AdvertiseID(), KoroExtern::MCC(), KoroExtern::MNC(), KoroExtern::OSCOUNTRY(),
          KoroExtern::OSLANG(), KoroExtern::SignatureMD5()})
        EXPECT_EQ(answer, "null");
    EXPECT_THROW(KoroExtern::OneKeyGroup("1", "ios", "android"), std::exception)
        << "the error reaches the caller";
    EXPECT_THROW(KoroExtern::StartVibrator({100, 200}, -1), std::exception);
    // Unlike the direct calls above, this one does not let the error out; it leaves a log line
    // instead.
    KoroExtern::JoinGroupFromSettings();
    EXPECT_TRUE(Logs().Contains("joining the players' group is not available"));
    // "mcc" is given and "mnc" left out, so one call answers and the other falls back to "null".
    // With the bridge available, a refused group call returns false instead of throwing.
    Android({{"available", true}, {"mcc", "460"}, {"join_group", false}});
    EXPECT_EQ(KoroExtern::MCC(), "460");
    EXPECT_EQ(KoroExtern::MNC(), "null") << "a call the class cannot answer";
    EXPECT_FALSE(KoroExtern::OneKeyGroup("1", "ios", "android"));
}

TEST_F(PlatformModulesTest, TheSignatureFingerprintIsSixteenUpperCasePairs) {
    EXPECT_EQ(KoroExtern::GetMD5Hash({'a', 'b', 'c'}), "900150983cd24fb0d6963f7d28e17f72");
    // The setting holds hex: 61 62 63 are the bytes of "abc", so the fingerprint must be the
    // digest above in upper case, split into pairs.
    Android({{"available", true}, {"signature", "616263"}});
    const std::string fingerprint = KoroExtern::SignatureMD5();
    EXPECT_EQ(fingerprint, "90:01:50:98:3C:D2:4F:B0:D6:96:3F:7D:28:E1:7F:72");
    // 16 pairs of 2 characters and 15 colons between them: 32 + 15 = 47.
    EXPECT_EQ(fingerprint.size(), 47u);
    Android({{"available", true}});
    EXPECT_EQ(KoroExtern::SignatureMD5(), "null") << "a package without signatures";
}

TEST_F(PlatformModulesTest, TheAnalyticsForwarderTellsBothServices) {
    Android({{"available", true}, {"uid", "device-1"}});
    // The cast is unchecked and holds only while SDKMap hands out this forwarder as the analytics
    // module.
    auto& forwarder = static_cast<AnalyticSDKsModule&>(SDKMap::Analytics());
    forwarder.InitSDK();
    forwarder.SetUser("u1");
    GameAnalyticsModule::Properties properties;
    properties.Set("Level", engine::Box(std::string("main:1-2")));
    forwarder.OnEvent("FightResult", properties);
    std::vector<std::string> told;
    // Each record is flattened to "service what name", so one vector comparison fixes the order as
    // well as the content.
    for (const auto& sent : forwarder.SentSoFar())
        told.push_back(std::to_string(sent.service) + " " + sent.what + " " + sent.name);
    // "device-1" is the uid from the Android block. SetUser reaches service 2 before service 1,
    // while the event goes to 1 first.
    EXPECT_EQ(told, (std::vector<std::string>{"1 identify device-1", "1 autotrack 35", "2 account u1",
                                              "1 login u1", "1 track FightResult", "2 track FightResult"}));
    EXPECT_EQ(forwarder.SentSoFar().back().properties.Count(), 1);
}

TEST_F(PlatformModulesTest, AnIdentityNumberPassesOnlyWithItsCheckCharacter) {
    // The first 17 digits are weighted and summed, and the sum modulo 11 picks the last character.
    // For 11010519491231002 the sum is 167, the remainder 2 and the character X, in either case.
    // The last row sums to 219, remainder 10, which asks for 2 and not 1. The rows between cover a
    // wrong check digit, 17 and 19 characters, a letter among the digits, and empty input.
    const std::pair<const char*, bool> cases[] = {
        {"11010519491231002X", true},
        {"11010519491231002x", true},
        {"110105194912310021", false},
        {"11010519491231002", false},
        {"1101051949123100A2", false},
        {"11010519491231002XX", false},
        {"", false},
        {"440308199901010011", false},
    };
    for (auto [number, ok] : cases)
        EXPECT_EQ(RealNameModule::CheckIDCard18(number), ok) << number;
}

TEST_F(PlatformModulesTest, ANewPlayersAdultFlagIsSavedAsFalseAtOnce) {
    // Must come before the first Instance(), because creating the module is what writes the flag.
    EXPECT_FALSE(IsSaved(RealNameModule::kKey));
    RealNameModule& realName = RealNameModule::Instance();
    EXPECT_TRUE(IsSaved(RealNameModule::kKey));
    EXPECT_FALSE(realName.IsAge18());
    realName.SetAge18();
    Restart();
    EXPECT_TRUE(RealNameModule::Instance().IsAge18());
}

}  // namespace
