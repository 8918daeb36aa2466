/*
 * Draws a sprite, or a plain rectangle when no sprite is named, over the graphic's placement,
 * optionally shrunk to keep the sprite's proportions.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/GameObject.h"

namespace engine {

std::optional<Vec2> Image::NativeSize() const {
    return Assets::Current().SpriteSize(sprite);
}

bool Image::SetNativeSize() {
    auto size = NativeSize();
    if (!size) return false;
    RectTransform::Of(gameObject()).SetSize(*size);
    return true;
}

void Image::AppendDraw(DrawList& list, const UiPlacement& placement) const {
    DrawItem item = MakeItem(sprite.empty() ? DrawItem::Kind::Rect : DrawItem::Kind::Sprite, placement);
    item.sprite = sprite;
    item.grayscale = material && material->grayscale;
    if (preserve_aspect && !sprite.empty() && item.size.x > 0 && item.size.y > 0) {
        if (auto native = NativeSize(); native && native->x > 0 && native->y > 0) {
            // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100 box gets
            // 0.5, becomes 100 by 50, and moves by 25 in y to stay centred.
            float scale = std::min(item.size.x / native->x, item.size.y / native->y);
            Vec2 fitted{native->x * scale, native->y * scale};
            item.position += (item.size - fitted) * 0.5f;
            item.size = fitted;
        }
    }
    list.items.push_back(std::move(item));
}

}  // namespace engine
