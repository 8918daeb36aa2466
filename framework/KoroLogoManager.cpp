/*
 * Plays the logos in list order as one coroutine that spends each entry's delay, fade-in, hold and
 * fade-out in turn, even for an entry without a fader, and activates dataLoader once the list is
 * done or empty.
 */
#include "framework/KoroLogoManager.h"

#include <string>

#include "engine/Log.h"

namespace KoroGame {

void KoroLogoManager::Awake() {
    for (auto& logo : logos)
        if (logo.animation) logo.animation->Fade(0, 0);
}

void KoroLogoManager::Start() {
    StartRoutine(Sequence());
}

engine::Routine KoroLogoManager::Sequence() {
    for (std::size_t i = 0; i < logos.size(); ++i) {
        LogoStruct& logo = logos[i];
        engine::Log::Info("logo " + std::to_string(i + 1) + " of " + std::to_string(logos.size()));
        if (logo.animation) logo.animation->Fade(0, 0);
        co_await engine::WaitRealSeconds{logo.start_delay};
        if (logo.animation) logo.animation->Fade(logo.fadein, 1);
        // Fade-in and hold share one wait: 0.5 s of fadein and 2 s of dur give 2.5 s before the
        // fade-out begins.
        co_await engine::WaitRealSeconds{static_cast<double>(logo.fadein) + logo.dur};
        if (logo.animation) logo.animation->Fade(logo.fadeout, 0);
        co_await engine::WaitRealSeconds{logo.fadeout};
    }
    co_await engine::EndOfFrame{};
    if (dataLoader)
        dataLoader->SetActive(true);
    else
        engine::Log::Error("KoroLogoManager has no dataLoader object");
}

}  // namespace KoroGame
