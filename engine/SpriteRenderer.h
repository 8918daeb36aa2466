#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;

// Draws a sprite at its object's place in the world, seen through the main camera. Sprites are
// drawn by sorting layer (in the renderer's layer order), then order in layer, then from far to
// near (a higher z is farther from the camera, so drawn first), then in creation order.
class SpriteRenderer : public Component {
  public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    // Template fields.
    std::string sprite;  // asset path: "sprites/<path>.svg" or ".png"
    Color color;
    bool flip_x = false;
    bool flip_y = false;
    std::string sorting_layer = "Default";
    int order_in_layer = 0;
    // Size in world units; zero takes the picture's pixel size over `pixels_per_unit` (one unit
    // square when there is no picture).
    Vec2 size;
    float pixels_per_unit = 100;
    Vec2 pivot{0.5f, 0.5f};  // the point of the sprite at the object's position (0,0 bottom left)

    // The size drawn, in world units, before the object's scale.
    Vec2 DrawSize() const;
    std::uint64_t Serial() const { return serial_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Renderer;
    Renderer* renderer_ = nullptr;  // the renderer this sprite is listed in while enabled
    std::size_t slot_ = 0;
    std::uint64_t serial_;
    // The picture size read for `measured_sprite_`, so that a frame does not look it up again.
    mutable std::string measured_sprite_;
    mutable Vec2 measured_size_{1, 1};
    mutable bool measured_ = false;
};

}  // namespace engine
