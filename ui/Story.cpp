/*
 * Plays a run of scene prefabs one at a time and then records that the opening is done. Start
 * collects the paths that exist and StartStory creates the scene partNum points at. Update waits
 * for that scene's animator, destroys the scene, advances partNum and calls StartStory again.
 * Running out of paths and the JUMPOPENANIM notice both lead to EndStory, whose body ended_ lets
 * run once.
 */
#include "ui/Story.h"

#include <cstdio>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "framework/AccountModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "framework/Sound.h"
#include "tables/FrameData.h"

using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroFramework::PlaySound;
using KoroFramework::Sound;

// Pads to two digits, so 12 gives "_12". Start looks templates up by this exact string, so the
// spelling "stroy" has to match the prefab names.
std::string Story::ScenePath(int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", index);
    return std::string("Prefabs/Story/stroy_scene01_") + digits;
}

void Story::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::JUMPOPENANIM, NoticeCall(this, &Story::JumpOpenAnim));
}

void Story::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::JUMPOPENANIM, NoticeCall(this, &Story::JumpOpenAnim));
}

void Story::Start() {
    PlaySound(Sound::endingMusic);
    storyParts.clear();
    // A missing scene is logged and left out, so positions close up: with storyCount 3 and "_01"
    // missing, partNum 1 plays "_02".
    for (int i = 0; i < storyCount; ++i) {
        std::string path = ScenePath(i);
        if (engine::Templates::Exists(path))
            storyParts.push_back(path);
        else
            engine::Log::Error("Story: the story scene " + path + " is missing");
    }
    partNum = 0;
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_OpenAnim);
    if (!storyParts.empty()) StartStory();
}

void Story::StartStory() {
    if (ended_) return;
    if (partNum >= static_cast<int>(storyParts.size())) {
        EndStory();
        return;
    }
    storyNow =
        KoroFramework::ObjTools::CreatePrefab(&gameObject(), storyParts[static_cast<std::size_t>(partNum)]);
    // A scene without an animator leaves animNow null, which Update takes as finished.
    animNow = storyNow ? engine::Ref<engine::Animator>(storyNow->GetComponentInChildren<engine::Animator>())
                       : nullptr;
    if (storyNow && !animNow)
        engine::Log::Error("Story: the story scene " + storyParts[static_cast<std::size_t>(partNum)] +
                           " has no animator; it ends at once");
    // Cleared last, so Update starts polling only once storyNow and animNow belong to the new
    // scene.
    dontUpdate = false;
}

void Story::Update() {
    if (dontUpdate || ended_) return;
    if (animNow && animNow->NormalizedTime() < 1) return;
    if (storyNow) engine::GameObject::Destroy(storyNow.Get());
    storyNow.Reset();
    animNow.Reset();
    // Set before StartStory, which clears it again only if there is another scene to play.
    dontUpdate = true;
    ++partNum;
    StartStory();
}

void Story::JumpOpenAnim(NoticeEnum, engine::Args&) {
    dontUpdate = true;
    EndStory();
}

void Story::EndStory() {
    if (ended_) return;
    // Set before the broadcast, so a STORY2 handler that leads back here finds the story already
    // ended. "OPEN" is saved before it too, so handlers run after the save.
    ended_ = true;
    KoroGame::AccountModule::Instance().SaveInt("OPEN", 1);
    NoticeTool::Broadcast(NoticeEnum::STORY2);
    // The skip window goes with the story, also when the story ended by itself.
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_OpenAnim);
    engine::GameObject::Destroy(&gameObject());
}

void Story::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<Story>("Story", {Field<Story>("storyCount", &Story::storyCount),
                                                         Field<Story>("intervalTime", &Story::intervalTime)});
}
