/*
 * Leads on to the logo screen by a timer started in Init, asking for that screen before hiding its
 * own.
 */
#include "ui/HealthyGameUI.h"

#include "tables/FrameData.h"

void HealthyGameUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    Invoke([this] { Close(); }, kShownSeconds);
}

void HealthyGameUI::Close() {
    ShowFrame(FrameData::FrameEnum::UI_OpenLogo);
    HideFrame(frameEnum);
}
