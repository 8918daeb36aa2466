#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/UpdateMode.h"

namespace engine {

class Renderer;

// A stand-in for a particle effect (a sparkle over a plot, the dust of a build): it can be played
// and stopped and ends by itself after its duration unless it loops. Without a window it is only
// a state; while it plays, a sprite (when set) is drawn at its object like a sprite renderer's.
class Effect : public Component {
  public:
    Effect();
    ~Effect() override;

    // Template fields.
    double duration = 1;  // seconds of one run
    bool loop = false;
    bool play_on_awake = false;
    UpdateMode update_mode = UpdateMode::Normal;
    std::string sprite;
    Color color;
    Vec2 size{1, 1};  // world units
    std::string sorting_layer = "Default";
    int order_in_layer = 0;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds since the last Play.
    double Elapsed() const { return elapsed_; }
    std::uint64_t Serial() const { return serial_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    friend class Renderer;
    Renderer* renderer_ = nullptr;
    std::size_t slot_ = 0;
    std::uint64_t serial_;
    bool playing_ = false;
    double elapsed_ = 0;
};

}  // namespace engine
