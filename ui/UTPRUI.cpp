/*
 * Fills one window with either of two texts, chosen by the flag passed on opening, and closes it
 * by hiding its own frame.
 */
#include "ui/UTPRUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "framework/TextManager.h"
#include "tables/FrameData.h"
#include "ui/PanelButtons.h"

void UTPRUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Must be read before the text is chosen below.
    isUt = engine::Arg<bool>(args, 1);
    TextManager* texts = TextManager::Instance();
    // Without a TextManager the window shows an empty text.
    const std::string shown = !texts ? std::string() : isUt ? texts->GetUTText() : texts->GetPRText();
    if (utprText) utprText->SetText(shown);
}

void UTPRUI::OnEnable() {
    PanelButtons::Rebind(closeButton, [this] { Close(); });
}

void UTPRUI::Close() {
    HideFrame(frameEnum);
}

void UTPRUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<UTPRUI>("UTPRUI", {Field<UTPRUI>("closeButton", &UTPRUI::closeButton),
                                                           Field<UTPRUI>("utprText", &UTPRUI::utprText)});
}
