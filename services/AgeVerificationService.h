#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "engine/Routine.h"

// One request to the government real-name identity verification service: the JSON body
// {"ai", "name", "idNum"} enciphered with AES-128-GCM (Base64 of nonce, ciphertext and tag) in the
// envelope {"data": ...}, signed with SHA-256 over the credentials, the time and the envelope, and
// posted over HTTPS (the peer always verified) with the headers appId, bizId, timestamps and sign.
//
// Settings: services.real_name.host (an https address without a trailing "/"),
// services.real_name.ca_file (a CA bundle to trust instead of the system's, for a local test
// server), and the secrets real_name_secret_key (32 hexadecimal digits), real_name_app_id
// (32 hexadecimal digits) and real_name_biz_id (10 digits). Neither the name, the identity number
// nor a secret is ever logged.
//
// No request leaves without its enciphered body or with settings of the wrong form, and an answer
// with an error status is a failure.
class AgeVerificationService {
  public:
    static constexpr const char* Path = "/idcard/authentication/check";
    static constexpr const char* Method = "POST";
    static constexpr int kTimeoutSeconds = 30;

    using Done = std::function<void(bool ok, const std::string& text)>;

    // A routine for the caller to start: sends the request and calls done once, on the main
    // thread, with (true, the answer's body) for a 2xx answer, or (false, what went wrong). The
    // answer's body is logged.
    static engine::Routine GetIdentityResult(std::string ai, std::string identity, std::string name,
                                             Done done);

    // The enciphered body: Base64 of 12 nonce bytes, the ciphertext and the 16-byte tag; nothing
    // on a failure ("Encrypt is error: " and the reason on the console).
    static std::optional<std::string> Encrypt(const std::string& postData);
    // SHA-256 (64 lower-case hexadecimal digits) of SecretKey + "appId" + AppId + "bizId" + BizId +
    // "timestamps" + timestamps + encData.
    static std::string CreateSign(std::int64_t timestamps, const std::string& encData);
    // One byte per pair of hexadecimal digits from the start; nothing for a text that is not.
    static std::optional<std::vector<std::uint8_t>> FromHexString(const std::string& hex);

    // The request as it would be sent at `timestamps` (ms since 1970 UTC); nothing, with the
    // reason in `why`, when the settings or the enciphering do not allow one.
    static std::optional<engine::HttpRequest> BuildRequest(const std::string& ai, const std::string& identity,
                                                           const std::string& name, std::int64_t timestamps,
                                                           std::string& why);
    // The settings' credentials in their forms; the first fault in `why`.
    static bool CredentialsReady(std::string& why);
};
