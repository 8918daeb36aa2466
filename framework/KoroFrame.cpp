#include "framework/KoroFrame.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/ComponentRegistry.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"

namespace KoroGame {

namespace {

// "frame/PopIn.anim" -> "frame/PopIn": the clip's path without the file's extension.
std::string WithoutExtension(const std::string& pathfile) {
    std::size_t slash = pathfile.find_last_of('/');
    std::size_t dot = pathfile.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return pathfile;
    return pathfile.substr(0, dot);
}

// "frame/PopIn.anim" -> "PopIn": the name of the clip in the window's player.
std::string ClipName(const std::string& pathfile) {
    std::string path = WithoutExtension(pathfile);
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void KoroFrame::PreInit(engine::Args& args) {
    anim = gameObject().GetComponent<engine::Animation>();
    if (!anim) {
        engine::Animation& added = gameObject().AddComponent<engine::Animation>();
        added.play_automatically = false;
        added.update_mode = engine::UpdateMode::UnscaledTime;
        anim = added;
    }
    frameEnum = engine::Arg<FrameData::FrameEnum>(args, 0);
}

void KoroFrame::Init(engine::Args&) {}

void KoroFrame::OnAfterAnimation(FrameAniType) {}

float KoroFrame::AnimationPlay(const std::string& pathfile, FrameAniType kind) {
    engine::Animation* player = anim.Get();
    if (!player || pathfile.empty()) return 0;
    std::string name = ClipName(pathfile);
    // The clip as its file has it (read once per engine); the player gets a copy that carries
    // this window's end event, replacing the copy of an earlier play, so each play reports its
    // end exactly once and with its own kind.
    std::shared_ptr<const engine::AnimationClip> source =
        engine::AnimationClip::Load(WithoutExtension(pathfile));
    if (!source) {
        engine::Log::Error("KoroFrame on " + gameObject().Path() + ": clip \"" + pathfile + "\" is missing");
        return 0;
    }
    auto clip = std::make_shared<engine::AnimationClip>(*source);
    clip->name = name;
    std::erase_if(clip->events, [](const engine::AnimationEvent& e) { return e.handler == kEndEvent; });
    engine::AnimationEvent end;
    end.time = clip->length;
    end.handler = kEndEvent;
    end.number = static_cast<double>(static_cast<int>(kind));
    end.clip = name;
    clip->events.push_back(std::move(end));  // no event lies beyond the clip's length
    player->AddClip(std::move(clip), name);
    player->Play(name);
    return static_cast<float>(source->length);
}

void KoroFrame::Callback(FrameAniType kind) {
    engine::Log::Info(std::to_string(static_cast<int>(kind)));
    OnAfterAnimation(kind);
}

void KoroFrame::HideFrame(FrameData::FrameEnum id) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_DEL, engine::Args{engine::Box(id)});
}

void KoroFrame::HideAllFrame() {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_DEL_ALL);
}

void KoroFrame::ShowTips(const std::string&, const std::string&) {}

void KoroFrame::Init() {
    throw engine::Error("KoroFrame.Init(): not implemented");
}

void KoroFrame::RegisterComponent() {
    engine::ComponentRegistry::Register<KoroFrame>("KoroFrame");
    engine::AnimationEvents::Register<KoroFrame>(
        kEndEvent, std::function<void(KoroFrame&, const engine::AnimationEvent&)>(
                       [](KoroFrame& frame, const engine::AnimationEvent& e) {
                           frame.Callback(static_cast<FrameAniType>(static_cast<int>(e.number)));
                       }));
}

}  // namespace KoroGame
