#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// One row of the monster book: an enemy the player has met in a fight shows its name, its
// description (with its numbers and skill) and its picture, and its detail button; an enemy not
// met yet shows "?????" and twenty question marks, the unknown-enemy picture "Textures/role/sign_11"
// and the cover over it, and no detail button.
class MonsterBox : public engine::Component {
  public:
    static constexpr const char* kNullPicture = "Textures/role/sign_11";
    static constexpr const char* kUnknownName = "?????";
    static constexpr const char* kUnknownMessage = "????????????????????";

    // Template fields.
    engine::Ref<engine::Text> monsterNameText;
    engine::Ref<engine::Text> monsterMessageText;
    engine::Ref<engine::Image> monsterPic;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> monsterDetailButton;

    int monsterID = 0;
    std::string nullPic;

    void Set(int id);

    static void RegisterComponent();
};

// The monster book, window UI_ShowMonsters (no arguments): every enemy of the adventure in two
// tabs, normal enemies (0) and bosses (1), one MonsterBox row each in the table's order, met or
// not. `isBoss` is the tab shown; the window's template sets the tab it opens with. The tab
// buttons set the tab and build the list again (without a sound); the close button plays
// sound 5.
//
// `monsterBox` is the row template outside `content` and shows the first enemy of the tab; every
// further enemy gets a copy of `monsterBoxTemplate` in `content`. Building a tab first removes
// the rows of the last one; a tab without enemies leaves the template row as it was.
class MonsterBag : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> monsterBox;
    std::string monsterBoxTemplate;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<engine::Button>> buttons;   // normal, boss
    std::vector<engine::Ref<engine::GameObject>> tags;  // normal, boss
    engine::Ref<engine::Button> closeButton;
    bool isBoss = false;

    void Init(engine::Args& args) override;
    // Shows the tab: the copies of the last build go, the rows of this tab are made.
    void ShowTab(bool boss);

    static void RegisterComponent();

  protected:
    void OnEnable() override;

  private:
    void Build();
};
