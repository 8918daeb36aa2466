/*
 * Starts a routine that waits for the end of the frame, then loads the scene "home".
 */
#include "framework/DataLoader.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace KoroGame {

void DataLoader::Start() {
    StartRoutine(Load());
}

engine::Routine DataLoader::Load() {
    co_await engine::EndOfFrame{};
    engine::Log::Info("loading scene \"home\"");
    engine::Engine::Current().LoadScene("home");
}

}  // namespace KoroGame
