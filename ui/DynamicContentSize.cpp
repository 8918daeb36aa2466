/*
 * Copies the target's height to its own rectangle each frame, doing nothing without a target.
 */
#include "ui/DynamicContentSize.h"

#include "engine/ComponentRegistry.h"

void DynamicContentSize::Update() {
    if (!targetElement) return;
    engine::RectTransform& own = engine::RectTransform::Of(gameObject());
    const float height = targetElement->Size().y;
    // The size is set only when the heights differ, sparing needless writes.
    if (own.Size().y != height) own.SetSize({own.Size().x, height});
}

void DynamicContentSize::RegisterComponent() {
    engine::ComponentRegistry::Register<DynamicContentSize>(
        "DynamicContentSize",
        {engine::Field<DynamicContentSize>("targetElement", &DynamicContentSize::targetElement)});
}
