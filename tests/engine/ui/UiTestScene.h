/*
 * Builds small UI trees in code for widget tests: a canvas as the root, then children that either
 * take a fixed rectangle or fill their parent. MakeButton creates no object but adds components to
 * one the caller already has, so a rectangle is made first. The helpers are static and keep no
 * state, so the calling test holds the returned Refs.
 */
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace snout::test {

// Small helpers that build UI trees in code for the UI tests.
class UiTest : public EngineTest {
  protected:
    static engine::Ref<engine::GameObject> MakeCanvas(
        const std::string& name, int sort_order = 0,
        engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay) {
        auto o = engine::GameObject::Create(name);
        auto& c = o->AddComponent<engine::Canvas>();
        c.sort_order = sort_order;
        c.render_mode = mode;
        return o;
    }
    // A child with a rectangle at `position` (anchored, from the parent's centre) of `size`.
    static engine::Ref<engine::GameObject> MakeRect(const std::string& name, engine::GameObject* parent,
                                                    engine::Vec2 position, engine::Vec2 size) {
        auto o = engine::GameObject::Create(name, parent);
        auto& r = engine::RectTransform::Of(*o);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return o;
    }
    static engine::Ref<engine::GameObject> MakeFull(const std::string& name, engine::GameObject* parent) {
        auto o = engine::GameObject::Create(name, parent);
        engine::RectTransform::Of(*o).StretchToParent();
        return o;
    }
    static engine::Button& MakeButton(engine::GameObject& o) {
        // The returned Button belongs to `o`, so the reference can be used only while that object
        // lives.
        o.AddComponent<engine::Image>();
        return o.AddComponent<engine::Button>();
    }
};

}  // namespace snout::test
