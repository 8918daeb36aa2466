/*
 * Loads clips and animator controllers by path through the engine's Assets and keeps them in two
 * maps, so that everyone who asks for a path shares one read-only object. Clip and Controller work
 * alike: look in the map, mark the path, read and parse the file, store the result. A parse error
 * is caught and logged here, so callers see a null pointer and no exception.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimationLibrary::AnimationLibrary(Engine& engine) : engine_(engine) {}

AnimationLibrary& AnimationLibrary::Current() {
    return Engine::Current().Subsystem<AnimationLibrary>();
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& path) {
    // A stored null is a hit too: a path that failed before returns null without reading again.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    std::string file = ClipFile(path);
    // Mark the path first: a faulty file is reported once, not at every ask.
    clips_[path] = nullptr;
    if (const TemplateJson* json = engine_.Subsystem<Assets>().ReadJson(file)) {
        try {
            auto made = std::make_shared<AnimationClip>(AnimationClip::FromJson(*json, file));
            // FromJson gets the file name for its error texts; afterwards the clip and its events
            // carry the plain path, which is what event logs show.
            made->name = path;
            for (auto& e : made->events)
                e.clip = path;
            clip = std::move(made);
        } catch (const Error& e) {
            Log::Error(std::string("clip refused: ") + e.what());
        }
    }
    clips_[path] = clip;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& path) {
    if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    std::string file = ControllerFile(path);
    // Marked first, as in Clip. Parsing a controller normally comes back to this library for its
    // clips, but that touches only the other map.
    controllers_[path] = nullptr;
    if (const TemplateJson* json = engine_.Subsystem<Assets>().ReadJson(file)) {
        try {
            auto made = std::make_shared<AnimatorController>(AnimatorController::FromJson(*json, file));
            made->name = path;
            controller = std::move(made);
        } catch (const Error& e) {
            Log::Error(std::string("animator controller refused: ") + e.what());
        }
    }
    controllers_[path] = controller;
    return controller;
}

// Whoever still holds a clip or controller keeps it alive through the shared pointer; only later
// asks load again.
void AnimationLibrary::Clear() {
    clips_.clear();
    controllers_.clear();
}

}  // namespace engine
