#pragma once
#include <string>
#include <utility>

#include "app/FrameworkComponents.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "framework/KoroFrame.h"
#include "framework/KoroFrameManager.h"

namespace snout::test {

// A game test (`Base`, GameTest or one built on it) with a UI canvas and the window manager on
// it: the windows a test opens are made from their shipped templates, with every component of
// the game registered.
template <typename Base>
class WindowCanvasTest : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        RegisterFrameworkComponents();
        canvas_ = engine::GameObject::Create("Canvas");
        engine::RectTransform::Of(*canvas_);
        canvas_->AddComponent<engine::Canvas>();
        manager_ = canvas_->AddComponent<KoroGame::KoroFrameManager>();
    }

    // The last open window of the id, as its window class (null when none is open).
    template <typename T>
    T* Window(FrameData::FrameEnum id) {
        auto frames = manager_->GetFrames(id);
        return frames.empty() ? nullptr : dynamic_cast<T*>(frames.back());
    }
    // Opens the window through FRAME_ADD and runs a frame (its Start).
    template <typename T, typename... A>
    T* Open(FrameData::FrameEnum id, A&&... args) {
        KoroGame::KoroFrame::ShowFrame(id, std::forward<A>(args)...);
        this->StepFrames(1);
        return Window<T>(id);
    }
    bool IsOpen(FrameData::FrameEnum id) { return manager_->HaveFrame(id); }

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<KoroGame::KoroFrameManager> manager_;
};

}  // namespace snout::test
