/*
 * Plays the login service from settings: each request starts a routine on the caller's component,
 * waits the configured time, then works out its answer and calls back. The login calls share one
 * process-wide state, so a successful login lets later token and profile requests pass until
 * Logout. The kit calls keep a single callback in the same state, and KitReport hands it both the
 * answers to startup checks and reports made from outside.
 */
#include "services/LoginPlatform.h"

#include <utility>

#include "engine/Routine.h"
#include "services/ServiceSettings.h"

namespace LoginPlatform {

namespace {

constexpr const char* kService = "login";

struct State {
    std::optional<bool> stored;  // unset: as the settings say at start
    KitCallback kit;
    int inits = 0;
    int checks = 0;
};

State& Now() {
    static State state;
    return state;
}

// The work is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle once the caller has returned. A negative delay counts as 0.
engine::Routine After(std::function<void()> work) {
    const double seconds = ServiceSettings::Number(kService, "answer_seconds", 0.2);
    co_await engine::WaitRealSeconds{seconds < 0 ? 0 : seconds};
    work();
}

bool Ok(const char* key) {
    return ServiceSettings::Text(kService, key, "ok") == "ok";
}

Profile TheProfile() {
    return {ServiceSettings::Text(kService, "open_id", "desktop-open-id"),
            ServiceSettings::Text(kService, "union_id", "desktop-union-id")};
}

void AnswerProfile(engine::Component& runner, const char* key, ProfileDone done) {
    // The key is captured as a bare pointer and must outlive the wait; both callers pass literals.
    // The login is tested after the wait, so a Logout in between gives "not logged in".
    runner.StartRoutine(After([done = std::move(done), key] {
        if (HasStoredLogin() && Ok(key))
            done(TheProfile(), "");
        else
            done(std::nullopt, HasStoredLogin() ? "the profile cannot be read" : "not logged in");
    }));
}

}  // namespace

void Init(const std::string&) {
    ++Now().inits;
}

bool HasStoredLogin() {
    State& state = Now();
    // The setting is read only while nothing is stored; from then on the remembered value wins.
    if (!state.stored) state.stored = ServiceSettings::Flag(kService, "stored_login", false);
    return *state.stored;
}

void Login(engine::Component& runner, Done done) {
    runner.StartRoutine(After([done = std::move(done)] {
        // Any text other than "ok" and "cancel" is a plain failure. Neither outcome clears a login
        // stored earlier.
        const std::string outcome = ServiceSettings::Text(kService, "login", "ok");
        if (outcome == "ok") {
            Now().stored = true;
            done(true, "");
        } else {
            done(false, outcome == "cancel" ? "the player cancelled" : "the login failed");
        }
    }));
}

void GetAccessToken(engine::Component& runner, Done done) {
    runner.StartRoutine(After([done = std::move(done)] {
        const bool stored = HasStoredLogin();
        done(stored, stored ? "" : "no login is stored");
    }));
}

void GetCachedProfile(engine::Component& runner, ProfileDone done) {
    AnswerProfile(runner, "profile", std::move(done));
}

void FetchProfile(engine::Component& runner, ProfileDone done) {
    AnswerProfile(runner, "fetch", std::move(done));
}

void Logout() {
    // Set to false, not unset: an unset value would make HasStoredLogin read the setting again,
    // which could bring the login back.
    Now().stored = false;
}

void KitInit(const KitConfig&) {}

void KitSetCallback(KitCallback callback) {
    Now().kit = std::move(callback);
}

void KitStartup(engine::Component& runner, const std::string&) {
    ++Now().checks;
    runner.StartRoutine(
        After([] { KitReport(static_cast<int>(ServiceSettings::Number(kService, "check_code", 500))); }));
}

void KitReport(int code, const std::string& message) {
    // The callback is looked up when the report is made, so one set during the wait still gets the
    // answer; with none set the report is dropped.
    if (Now().kit) Now().kit(code, message);
}

int InitCount() {
    return Now().inits;
}

int KitStartupCount() {
    return Now().checks;
}

void Reset() {
    Now() = State{};
}

}  // namespace LoginPlatform
