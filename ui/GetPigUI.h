#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The new-pig window UI_GetPig: the pigs that just joined, one page each: picture, name,
// description, the four attributes (power, intelligence, diligence, luck) and one label per
// trait of the kind. The pig's record is the player's, else the one the store of departed pigs
// keeps, else a new record of the kind. The next button (sound 1) steps on; a step past the
// last pig closes the window.
//
// Opened with [UI_GetPig, list of pig ids]; the pigs have joined before it opens.
class GetPigUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> box;  // the page, hidden and shown again per pig
    engine::Ref<engine::Image> rolePic;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> messageText;
    std::vector<engine::Ref<engine::Text>> abilityTexts;  // power, intelligence, diligence, luck
    std::vector<engine::Ref<engine::Text>> tagsText;      // one per trait label, in order
    engine::Ref<engine::Button> nextButton;

    std::vector<int> roles;
    int indexNow = 0;  // the next pig to show

    void Init(engine::Args& args) override;
    // Shows the next pig, or closes after the last one.
    void Show();
    // FRAME_DEL [own id].
    void Close();

    // Registers the component and its template fields under "GetPigUI".
    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
