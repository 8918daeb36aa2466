/*
 * Runs the identity check end to end against a local TLS server and inspects both sides: what the
 * callback receives and what the server was sent. The fixture points the settings at the server,
 * and Check drives the service's routine frame by frame until its callback fires. The server
 * answers with whatever reply_ holds, so a test sets that first. Captured requests are then
 * deciphered and their signature recomputed independently, while the failure tests also confirm
 * that nothing reached the server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Base64.h"
#include "engine/Crypto.h"
#include "engine/GameObject.h"
#include "framework/GameSettings.h"
#include "services/AgeVerificationService.h"
#include "tests/services/LocalTlsServer.h"
#include "tests/support/GameTest.h"

namespace {

using services_test::LocalTlsServer;
using services_test::TlsRequest;

// 32 hex digits, used in two forms: decoded to 16 bytes as the AES key, and as the hex text itself
// at the head of the signed string.
constexpr const char* kKey = "00112233445566778899aabbccddeeff";
constexpr const char* kAppId = "0123456789abcdef0123456789abcdef";
constexpr const char* kBizId = "1234567890";

// An empty component whose only job is to own the running routine.
class Holder : public engine::Component {};

// The check against a local HTTPS server with a certificate of its own, trusted through the
// CA-file setting.
class RealNameCheckTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Built after the base set-up because it needs DataDir(), and before the settings because
        // they take its address and CA file. The handler reads reply_ on each request, so
        // assigning it later in a test still takes effect.
        server_ = std::make_unique<LocalTlsServer>(DataDir(), [this](const TlsRequest&) { return reply_; });
        GameSettings::Current().Set(
            "services", {{"real_name", {{"host", server_->Url()}, {"ca_file", server_->CaFile()}}}});
        GameSettings::Current().Set(
            "secrets",
            {{"real_name_secret_key", kKey}, {"real_name_app_id", kAppId}, {"real_name_biz_id", kBizId}});
        holder_ = &engine::GameObject::Create("holder")->AddComponent<Holder>();
    }
    void TearDown() override {
        // Stopped before the base tear-down, since the server was given that fixture's data
        // directory.
        server_.reset();
        GameTest::TearDown();
    }
    // Sends one check and waits for its end (real time, at most 20 s).
    std::optional<std::pair<bool, std::string>> Check(const std::string& name, const std::string& id) {
        // Stays empty if the callback never fires, so callers can tell a timeout (no value) from a
        // check that ended in failure (first is false).
        std::optional<std::pair<bool, std::string>> result;
        holder_->StartRoutine(AgeVerificationService::GetIdentityResult(
            "u1", id, name, [&result](bool ok, const std::string& text) { result.emplace(ok, text); }));
        // The frame step advances the routine; the sleep gives the network exchange real time,
        // which stepping frames alone would not. 2000 turns of 10 ms make up the limit.
        for (int i = 0; i < 2000 && !result; ++i) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return result;
    }
    // The body a request carried, deciphered.
    static nlohmann::ordered_json Deciphered(const TlsRequest& request) {
        const auto envelope = nlohmann::json::parse(request.body);
        const std::vector<std::uint8_t> sealed =
            engine::Base64Decode(envelope.at("data").get<std::string>()).value();
        const engine::ByteView bytes(sealed);
        const auto key = engine::Crypto::FromHex(kKey).value();
        const auto plain = engine::Crypto::AesGcmDecrypt(key, bytes.subspan(0, 12), bytes.subspan(12));
        if (!plain) return nullptr;
        return nlohmann::ordered_json::parse(std::string(plain->begin(), plain->end()));
    }

    LocalTlsServer::Reply reply_{200, R"({"errcode":0,"errmsg":"OK"})"};
    std::unique_ptr<LocalTlsServer> server_;
    engine::Ref<Holder> holder_;
};

TEST_F(RealNameCheckTest, TheSignedEnvelopeIsTheSentBodyAndCarriesTheEncipheredIdentity) {
    auto result = Check("张三", "11010519491231002X");
    ASSERT_TRUE(result) << ErrorText();
    EXPECT_TRUE(result->first) << result->second;
    EXPECT_EQ(result->second, reply_.body);
    auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 1u);
    const TlsRequest& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/idcard/authentication/check");
    EXPECT_EQ(r.Header("appId"), kAppId);
    EXPECT_EQ(r.Header("bizId"), kBizId);
    EXPECT_EQ(r.Header("Content-Type"), "application/json; charset=utf-8");
    // Read back from the request, because the client's clock value cannot be known beforehand.
    const std::string timestamps = r.Header("timestamps");
    // The signed text is the key's hex, then header names and values in the order appId, bizId,
    // timestamps, then the raw body, with no separators.
    const std::string text =
        std::string(kKey) + "appId" + kAppId + "bizId" + kBizId + "timestamps" + timestamps + r.body;
    EXPECT_EQ(r.Header("sign"), engine::Crypto::Sha256Hex(text)) << "the sign covers the very bytes sent";
    EXPECT_EQ(Deciphered(r).dump(), R"({"ai":"u1","name":"张三","idNum":"11010519491231002X"})");
    const std::size_t sealed =
        engine::Base64Decode(nlohmann::json::parse(r.body)["data"].get<std::string>())->size();
    // Nonce, plaintext and 16-byte tag. Here the JSON is 56 bytes, as the two Chinese characters
    // take 3 bytes each in UTF-8, so the sealed data is 12 + 56 + 16 = 84.
    EXPECT_EQ(sealed, 12 + Deciphered(r).dump().size() + 16);
    for (const char* secret : {kKey, "张三", "11010519491231002X"})
        EXPECT_FALSE(Logs().Contains(secret)) << "never logged: " << secret;
    EXPECT_TRUE(Logs().Contains(reply_.body));
}

TEST_F(RealNameCheckTest, TwoRequestsWithOneBodyDifferInTheirDataAndSign) {
    // Only asserts that the check finished; whether it passed is not looked at.
    ASSERT_TRUE(Check("", ""));
    ASSERT_TRUE(Check("", ""));
    auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 2u) << "empty fields still send";
    // The identity is the same, so the difference comes from the encryption. The sign covers the
    // body and therefore changes with it, even if both requests carry the same timestamp.
    EXPECT_NE(requests[0].body, requests[1].body);
    EXPECT_NE(requests[0].Header("sign"), requests[1].Header("sign"));
    EXPECT_EQ(Deciphered(requests[0]), Deciphered(requests[1]));
}

TEST_F(RealNameCheckTest, AnErrorStatusIsAFailureWithTheAnswersBody) {
    reply_ = {500, R"({"errcode":1001})"};
    auto result = Check("张三", "11010519491231002X");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->first);
    EXPECT_EQ(result->second, reply_.body);
}

TEST_F(RealNameCheckTest, WithoutUsableSettingsNothingIsSent) {
    // Each row pairs the setting that must be named in the error with a block that breaks it: the
    // first lacks the key, the second has a biz id that is too short.
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"secrets.real_name_secret_key", {{"real_name_app_id", kAppId}, {"real_name_biz_id", kBizId}}},
        {"secrets.real_name_biz_id",
         {{"real_name_secret_key", kKey}, {"real_name_app_id", kAppId}, {"real_name_biz_id", "12"}}},
    };
    for (const auto& [fault, secrets] : cases) {
        GameSettings::Current().Set("secrets", secrets);
        auto result = Check("张三", "11010519491231002X");
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->first);
        EXPECT_NE(result->second.find(fault), std::string::npos) << result->second;
    }
    // The last row's bad biz id is still in force here, so the address fault has to be reported in
    // spite of it.
    GameSettings::Current().Set("services", {{"real_name", {{"host", "http://127.0.0.1:1"}}}});
    auto result = Check("张三", "11010519491231002X");
    ASSERT_TRUE(result);
    EXPECT_NE(result->second.find("not an https address"), std::string::npos);
    // Covers the three checks above together, as the same server has been listening throughout.
    EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(RealNameCheckTest, AServerWhoseCertificateIsNotTrustedGetsNoRequest) {
    // The same address without "ca_file": the server can be reached but its certificate has no
    // trusted root, so the exchange must end before any HTTP request is sent.
    GameSettings::Current().Set("services", {{"real_name", {{"host", server_->Url()}}}});
    auto result = Check("张三", "11010519491231002X");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->first);
    EXPECT_TRUE(server_->Requests().empty());
}

}  // namespace
