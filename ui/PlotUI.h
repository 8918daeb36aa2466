#pragma once
#include <functional>
#include <string>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The plot window UI_Plot: numbered story plots shown one after another, each a template
// "Prefabs/Story/plot_NN" with an animator whose clip plays once. The next button appears when
// the plot's clip has played to its end; the skip button finishes at once.
//
// Opened with [UI_Plot, first plot, last plot, optional finishing action]. A first plot of 9 or
// lower activates guide step 98 at the opening; the finish runs the action (once), activates
// step 99 when the number after the last plot shown is 10 or lower, and closes the window.
class PlotUI : public KoroGame::KoroFrame {
  public:
    using Action = std::function<void()>;

    // Template fields.
    engine::Ref<engine::GameObject> plotParent;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::Button> jumpButton;

    int plotID = 0;     // the next plot to show
    int maxPlotID = 0;  // the last plot
    engine::Ref<engine::GameObject> plotNow;
    Action finishAction;
    bool haveGO = false;

    void Init(engine::Args& args) override;
    // Shows the next plot, or finishes after the last one.
    void Show();
    void Finish();
    // PLAYSOUND [5], then FRAME_DEL [own id].
    void Close();
    // The plot number in its template path: "01" to "09", then "10", "11" ...
    static std::string GetId2(int id);

    static constexpr int kFirstPlotWithGuide = 9;
    static constexpr int kLastPlotWithGuide = 10;

  protected:
    void OnEnable() override;
    void Update() override;
};
