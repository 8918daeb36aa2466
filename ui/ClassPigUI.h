#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "framework/Sound.h"

// The book result UI_ClassPig, opened with [UI_ClassPig, pig id, book id, the four attributes
// before (power, intelligence, diligence, luck)] after the book was read: the old values, and
// "-> " with the new value beside the attribute that the book's first type names. The next
// button (sound 5) closes it; so does CLOSECLASSPIGUI while it is open.
class ClassPigUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::Image> rolePic;
    engine::Ref<engine::Text> nameText;
    std::vector<engine::Ref<engine::Text>> text;      // the four old values
    std::vector<engine::Ref<engine::Text>> text_Add;  // the four new-value lines
    engine::Ref<engine::Button> nextButton;

    int roleID = 0;
    int bookID = 0;
    std::vector<int> oldProperty;

    static constexpr KoroFramework::Sound kNextSound = KoroFramework::Sound::closeWindow;

    void Init(engine::Args& args) override;
    void Show();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CloseNotice(NoticeEnum, engine::Args&) { HideFrame(frameEnum); }
};
