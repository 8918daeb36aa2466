#pragma once
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The guide dialog: the village chief with the text of the guide step that is prepared now. It
// lives in the home scene under the home controller's guide-message object (not opened as a
// window). While its object is active it answers:
//   CHANGEGUIDEMESSAGE [id]  a new id shows the dialog with the language text of the step's
//                            Message, at its template place, or mirrored to the top (y negated)
//                            when the step's TopDialog is set; the id shown now changes nothing;
//   HIDEGUIDEMESSAGE         hides the dialog; the id is kept, so the same step does not show it
//                            again;
//   ClOSEGUIDEDIALOG         destroys the dialog's own object (the end of the guide).
// Template fields: guideDialog (the box), guideText.
class GuideDialogUI : public KoroGame::KoroFrame {
  public:
    static constexpr int kNoStep = 999;

    int guideID = kNoStep;
    engine::Ref<engine::GameObject> guideDialog;
    engine::Ref<engine::Text> guideText;
    engine::Vec2 defaultPos{0, 0};

    void ChangeGuideMessage(NoticeEnum id, engine::Args& args);
    void HideGuideMessage(NoticeEnum id, engine::Args& args);
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
