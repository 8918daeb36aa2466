#pragma once
#include <array>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "ui/BaseButton.h"

// The bottom tab bar, the window BaseTab: the player's way between the eight maps, with six
// panel buttons (bag, pig list, tasks, store, build menu, developer panel) and a red dot per map
// button. It never changes a map itself: a map button sends the map's notice, and the map
// manager answers with NBBUTTON, CHECKBASETABBUTTONACTIVE and HIDEREDDOT, which the bar follows.
//
// Map buttons, by index: mining 0, lumbering 1, fishing 2, home 3, farm 4, adventure 5, trade 6,
// zoo 7. A button is refused with the message "未解锁区域" while the home level is below its
// level (kClickLevel) and drawn locked while the home level is below its level as well. Every
// button does nothing while the home map is in an edit mode.
//
// Notices while active: SWITCHSCENE [bool right], UPDATEBASEBUTTON, CHECKBASETABBUTTONACTIVE,
// SETBASETABSTATE [bool shown], SETREDDOT [index], HIDEREDDOT [index], ACTIVEGM,
// NOTICEBRANCHADVENTURE (selects the adventure button), NBBUTTON [index].
//
// Developer entries (the Space key's 100 diamonds, the developer button and ACTIVEGM) work only
// with the setting developer_inputs on.
class BaseTab : public KoroGame::KoroFrame {
  public:
    static constexpr int kButtonCount = 8;
    static constexpr int kHomeIndex = 3;
    static constexpr int kAdventureIndex = 5;
    // The home level a map button needs to be pressed (home: always).
    static constexpr std::array<int, kButtonCount> kClickLevel = {4, 4, 2, 0, 1, 1, 3, 5};
    // The room beside the selected button, in pixels: the buttons right of it (and the selected
    // one itself when the selection last moved right) stand this far right of their places in a
    // row without a selection. The template draws the row with home selected.
    static constexpr float kShift = 48.17f;
    static constexpr double kShiftTime = 0.25;
    // The camera nudge of a swipe: its distance in world units and each half's length.
    static constexpr float kNudge = 0.3f;
    static constexpr double kNudgeTime = 0.3;
    static constexpr int kSpaceDiamonds = 100;

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> baseButton;  // the eight map buttons, by index
    engine::Ref<engine::GameObject> all;                      // the whole bar
    engine::Ref<engine::GameObject> gmButton;
    engine::Ref<engine::GameObject> allBagButton, roleButton, taskButton, storeButton, buildButton;

    int nowButtonIndex = kHomeIndex;
    bool add = false;  // the last selection moved right
    bool cameraIsMoving = false;

    void Init(engine::Args& args) override;
    // The click of map button i: the gates, then the map's notice.
    void OnSceneButton(int index);
    // Recomputes the locked masks, then CheckButton.
    void UpdateBaseButton();
    // Panel-button visibility by the current map and the home level.
    void CheckButton();
    // NBBUTTON: the selection moves to index.
    void NBButton(int index);
    // FRAME_DEL [BaseTab]; the window manager never closes the bar, so this does nothing.
    void Close(NoticeEnum id, engine::Args& args);

    BaseButton* ButtonAt(int index) const;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    void BindButtons();
    void RegisterNotices(bool on);
    // The index in args[0], or -1 with a log line when it is no map button.
    static int IndexArg(const engine::Args& args, const char* notice);
    static bool InNormalState();
    static bool DeveloperInputs();
    // Where button i stands for the selection and the direction of its last move.
    float PlaceOf(int index) const;
    // Moves every button to its place: tweened, or at once when the bar opens.
    void LayOut(bool tween);
    engine::Routine CameraNudge(bool right);

    void SwitchScene(NoticeEnum id, engine::Args& args);
    void OnUpdateBaseButton(NoticeEnum id, engine::Args& args);
    void OnCheckButton(NoticeEnum id, engine::Args& args);
    void SetBaseTabState(NoticeEnum id, engine::Args& args);
    void SetRedDot(NoticeEnum id, engine::Args& args);
    void HideRedDot(NoticeEnum id, engine::Args& args);
    void ActiveGM(NoticeEnum id, engine::Args& args);
    void SetAdventureButton(NoticeEnum id, engine::Args& args);
    void OnNBButton(NoticeEnum id, engine::Args& args);

    // The x of each map button in the row without a selection, read from the template once.
    std::vector<float> rowX_;
};
