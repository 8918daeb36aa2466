/*
 * Logs when the window is initialised and when one of its animations has finished, each time after
 * the KoroFrame base method has run.
 */
#include "ui/TestFrame.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

void TestFrame::Init(engine::Args& args) {
    KoroFrame::Init(args);
    engine::Log::Info("初始化");
}

void TestFrame::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
    // A kind that is neither In nor Out is logged as "Custom".
    engine::Log::Info(std::string("完成动作类型") + (kind == KoroGame::FrameAniType::In    ? "In"
                                                     : kind == KoroGame::FrameAniType::Out ? "Out"
                                                                                           : "Custom"));
}

void TestFrame::RegisterComponent() {
    engine::ComponentRegistry::Register<TestFrame>("TestFrame");
}
