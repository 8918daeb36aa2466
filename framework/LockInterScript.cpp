/*
 * Fetches a time as text over the network and converts it to the device's local time. GetTime
 * awaits the request, filters out failed and blank answers, and hands the rest to ReadAnswer,
 * which does the parsing. timeNow is static, so all instances share it, and GetTime changes it
 * only after a successful reading.
 */
#include "framework/LockInterScript.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/GameSettings.h"
#include "framework/NetTools.h"

namespace {

bool Blank(const std::string& text) {
    // The loop variable is unsigned because isspace is undefined for negative char values, which
    // UTF-8 bytes can be. Empty text counts as blank.
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

std::string TimeHost() {
    const nlohmann::json& services = GameSettings::Current().GetObject("services");
    auto it = services.find("time_host");
    return it != services.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool LockInterScript::ReadAnswer(const std::string& text, engine::DateTime& out) {
    if (text.size() < 2) return false;
    const std::string digits = text.substr(2);
    std::int64_t ms = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
    // The whole remainder must be a number: "0=1000" reads as 1000 ms, "0=10x" fails and leaves
    // `out` untouched.
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    const engine::DateTime epoch =
        *engine::DateTime::FromCivil(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    // The device's present offset from universal time.
    const std::int64_t offset = engine::Clock::Now().ticks - engine::Clock::UtcNow().ticks;
    out = engine::DateTime{epoch.ticks + offset + ms * (engine::DateTime::kTicksPerSecond / 1000),
                           engine::DateTimeKind::Local};
    return true;
}

engine::Routine LockInterScript::GetTime() {
    std::string answer;
    bool ok = false;
    // The callback writes into locals of this routine; they live in its frame, so the references
    // hold across the wait.
    co_await KoroFramework::NetTools::GetRemoteContent(TimeHost() + "/cgi-bin/gts/time5a.pr?a=1",
                                                       [&](bool success, const std::string& text) {
                                                           ok = success;
                                                           answer = text;
                                                       });
    if (!ok || Blank(answer)) {
        engine::Log::Info("未联网");
        co_return;
    }
    engine::DateTime read;
    if (!ReadAnswer(answer, read)) {
        engine::Log::Error("LockInterScript: the time service's answer is not a time");
        co_return;
    }
    timeNow = read;
    engine::Log::Info(timeNow.ToIso());
}

void LockInterScript::RegisterComponent() {
    engine::ComponentRegistry::Register<LockInterScript>("LockInterScript");
}
