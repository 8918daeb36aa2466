#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

class AnimationClip;
class AnimatorController;
class Engine;

// The clips ("clips/<path>.json") and animator controllers ("controllers/<path>.json") of one
// engine's assets, each read and checked once. A missing, refused or faulty file is logged once
// (with the file and the field at fault) and yields nothing, then and on later asks.
class AnimationLibrary {
  public:
    explicit AnimationLibrary(Engine& engine);

    // The library of the current engine.
    static AnimationLibrary& Current();

    std::shared_ptr<const AnimationClip> Clip(const std::string& path);
    std::shared_ptr<const AnimatorController> Controller(const std::string& path);

    static std::string ClipFile(const std::string& path) { return "clips/" + path + ".json"; }
    static std::string ControllerFile(const std::string& path) { return "controllers/" + path + ".json"; }

    // Forgets what was read (after the files changed on disk).
    void Clear();

  private:
    Engine& engine_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace engine
