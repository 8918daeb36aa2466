#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The book picker UI_ShowBooks [window, school id, slot id]: the books a school of its level can
// teach, one pre-made entry each (BooksButton); closes on CLOSESHOWBOOKSUI.
class BooksBag : public KoroGame::KoroFrame {
  public:
    int buildingID = 0;
    int slotID = 0;

    // Template fields.
    engine::Ref<engine::GameObject> bookParent;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::GameObject>> booksButton;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
