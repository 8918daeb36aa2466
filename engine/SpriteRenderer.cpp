/*
 * Keeps a sprite listed with the current renderer while it is enabled and works out its size in
 * world units. The serial taken at construction rises from 1.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

SpriteRenderer::SpriteRenderer() : serial_(NextSerial()) {}

SpriteRenderer::~SpriteRenderer() {
    if (renderer_) renderer_->Remove(*this);
}

Vec2 SpriteRenderer::DrawSize() const {
    if (size.x > 0 && size.y > 0) return size;
    if (!measured_ || measured_sprite_ != sprite) {
        measured_ = true;
        measured_sprite_ = sprite;
        // One unit square stays the answer when the picture has no size; a 200 x 100 picture at
        // 100 pixels per unit measures 2 x 1.
        measured_size_ = {1, 1};
        float ppu = pixels_per_unit > 0 ? pixels_per_unit : 100;
        if (auto pixels = Assets::Current().SpriteSize(sprite)) measured_size_ = *pixels / ppu;
    }
    return measured_size_;
}

void SpriteRenderer::OnEnable() {
    if (!renderer_) Renderer::Current().Add(*this);
}

void SpriteRenderer::OnDisable() {
    if (renderer_) renderer_->Remove(*this);
}

}  // namespace engine
