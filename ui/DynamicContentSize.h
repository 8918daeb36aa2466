#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

// Keeps its own rectangle's width and takes the height of `targetElement`, every frame: a
// scroll view's content that grows with the text inside it.
class DynamicContentSize : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::RectTransform> targetElement;

    void Update() override;

    static void RegisterComponent();
};
