/*
 * Builds, sends and awaits one sealed and signed request. GetIdentityResult takes the time once
 * and hands it to BuildRequest, which checks the settings, enciphers the JSON body with Encrypt,
 * wraps it and signs the wrapped text with CreateSign. The answer arrives through a callback that
 * fills a shared Pending, and the routine waits for its flag before it judges outcome and status.
 * A failed build, a missing response and an error status reach the caller as done(false, text).
 */
#include "services/AgeVerificationService.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Base64.h"
#include "engine/Clock.h"
#include "engine/Crypto.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "services/ServiceSettings.h"

namespace {

constexpr const char* kService = "real_name";

bool AllOf(const std::string& text, std::size_t length, int (*ok)(int)) {
    if (text.size() != length) return false;
    // unsigned char keeps bytes above 127 from reaching the ctype functions as negative values,
    // which would be undefined behaviour.
    for (unsigned char c : text)
        if (!ok(c)) return false;
    return true;
}

// The one client of every request, made on first use and kept for the process.
engine::Http& Client() {
    static engine::Http client;
    return client;
}

// Shared by the routine and the client's callback, so a late answer still has somewhere to go if
// the routine is gone by then.
struct Pending {
    std::atomic<bool> done{false};
    engine::HttpResponse response;  // written on the worker before `done`
};

}  // namespace

std::optional<std::vector<std::uint8_t>> AgeVerificationService::FromHexString(const std::string& hex) {
    return engine::Crypto::FromHex(hex);
}

std::optional<std::string> AgeVerificationService::Encrypt(const std::string& postData) {
    try {
        auto key = FromHexString(ServiceSettings::Secret("real_name_secret_key"));
        if (!key || key->size() != 16)
            throw std::runtime_error("the secret key is not 16 bytes of hexadecimal digits");
        // GCM must not see the same nonce twice under one key, so each call draws a new one and
        // equal bodies give different texts.
        const engine::Bytes nonce = engine::Crypto::RandomBytes(engine::Crypto::kGcmIvSize);
        const engine::Bytes sealed =
            engine::Crypto::AesGcmEncrypt(*key, nonce, engine::Crypto::View(postData));  // ciphertext || tag
        // The nonce goes first so that the receiver can split it off: a 100-byte body gives 12 +
        // 100 + 16 = 128 bytes, which is 172 Base64 characters.
        engine::Bytes all = nonce;
        all.insert(all.end(), sealed.begin(), sealed.end());
        return engine::Base64Encode(all);
    } catch (const std::exception& e) {
        std::cout << "Encrypt is error: " << e.what() << std::endl;
        return std::nullopt;
    }
}

// The parts are joined without separators, so their order and labels are part of the signature;
// encData is the whole envelope text as posted, not only its data value.
std::string AgeVerificationService::CreateSign(std::int64_t timestamps, const std::string& encData) {
    const std::string text = ServiceSettings::Secret("real_name_secret_key") + "appId" +
                             ServiceSettings::Secret("real_name_app_id") + "bizId" +
                             ServiceSettings::Secret("real_name_biz_id") + "timestamps" +
                             std::to_string(timestamps) + encData;
    return engine::Crypto::Sha256Hex(text);
}

// The checks run in a fixed order and stop at the first fault; why is left untouched on success.
// The 32 digits asked of the secret key are the 16 bytes Encrypt needs.
bool AgeVerificationService::CredentialsReady(std::string& why) {
    auto hex = [](int c) { return std::isxdigit(c); };
    auto digit = [](int c) { return std::isdigit(c); };
    const std::string host = ServiceSettings::Text(kService, "host");
    if (!host.starts_with("https://") || host.size() <= 8)
        why = "services.real_name.host is not an https address";
    else if (!AllOf(ServiceSettings::Secret("real_name_secret_key"), 32, +hex))
        why = "secrets.real_name_secret_key is not 32 hexadecimal digits";
    else if (!AllOf(ServiceSettings::Secret("real_name_app_id"), 32, +hex))
        why = "secrets.real_name_app_id is not 32 hexadecimal digits";
    else if (!AllOf(ServiceSettings::Secret("real_name_biz_id"), 10, +digit))
        why = "secrets.real_name_biz_id is not 10 digits";
    else
        return true;
    return false;
}

std::optional<engine::HttpRequest> AgeVerificationService::BuildRequest(const std::string& ai,
                                                                        const std::string& identity,
                                                                        const std::string& name,
                                                                        std::int64_t timestamps,
                                                                        std::string& why) {
    if (!CredentialsReady(why)) return std::nullopt;
    // ordered_json keeps the insertion order ai, name, idNum, where the plain json type would sort
    // the keys.
    nlohmann::ordered_json body;
    body["ai"] = ai;
    body["name"] = name;
    body["idNum"] = identity;
    std::string text;
    // dump throws on text that is not valid UTF-8; caught here, it becomes a reason in why.
    try {
        text = body.dump();
    } catch (const std::exception&) {
        why = "the name or the identity number is not UTF-8 text";
        return std::nullopt;
    }
    const std::optional<std::string> data = Encrypt(text);
    if (!data) {
        why = "the body cannot be enciphered";
        return std::nullopt;
    }
    nlohmann::ordered_json envelope;
    envelope["data"] = *data;
    // This one string is both signed and posted; serialising it a second time could give a text
    // the signature does not match.
    const std::string content = envelope.dump();
    engine::HttpRequest request =
        engine::HttpRequest::Post(ServiceSettings::Text(kService, "host") + Path, content,
                                  {{"Content-Type", "application/json; charset=utf-8"},
                                   {"appId", ServiceSettings::Secret("real_name_app_id")},
                                   {"bizId", ServiceSettings::Secret("real_name_biz_id")},
                                   {"timestamps", std::to_string(timestamps)},
                                   {"sign", CreateSign(timestamps, content)}});
    request.timeout = std::chrono::seconds(kTimeoutSeconds);
    request.caFile = ServiceSettings::Text(kService, "ca_file");
    return request;
}

// The strings are taken by value because the routine's frame must own them after the caller has
// returned. done must hold a callable, since it is called unchecked.
engine::Routine AgeVerificationService::GetIdentityResult(std::string ai, std::string identity,
                                                          std::string name, Done done) {
    const engine::DateTime epoch =
        *engine::DateTime::FromCivil(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    // Ticks since 1970 divided by the ticks of one millisecond: 2.5 seconds after the epoch gives
    // 2500.
    const std::int64_t timestamps =
        (engine::Clock::UtcNow().ticks - epoch.ticks) / (engine::DateTime::kTicksPerSecond / 1000);
    std::string why;
    std::optional<engine::HttpRequest> request = BuildRequest(ai, identity, name, timestamps, why);
    if (!request) {
        engine::Log::Error("AgeVerificationService: no request is sent: " + why);
        done(false, why);
        co_return;
    }
    auto pending = std::make_shared<Pending>();
    Client().SendAsync(std::move(*request), [pending](engine::HttpResponse response) {
        pending->response = std::move(response);
        // The release store pairs with the acquire load in the wait, so the routine sees the whole
        // response once it sees the flag.
        pending->done.store(true, std::memory_order_release);
    });
    // Named, so that the wait's condition lives in the routine's frame across the suspension.
    engine::WaitUntil answered{[pending] { return pending->done.load(std::memory_order_acquire); }};
    co_await answered;
    const engine::HttpResponse& r = pending->response;
    if (r.outcome != engine::HttpOutcome::Response) {
        const std::string error = std::string(engine::HttpOutcomeName(r.outcome)) + ": " + r.error;
        engine::Log::Error("AgeVerificationService: " + error);
        done(false, error);
        co_return;
    }
    engine::Log::Info(r.body);
    if (!r.IsSuccess()) {
        engine::Log::Error("AgeVerificationService: the service answered with status " +
                           std::to_string(r.status));
        done(false, r.body);
        co_return;
    }
    done(true, r.body);
}
