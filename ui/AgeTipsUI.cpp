/*
 * Hides the window on a close press, with one listener per enable.
 */
#include "ui/AgeTipsUI.h"

void AgeTipsUI::OnEnable() {
    if (!closeButton) return;
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([this] { Close(); });
}

void AgeTipsUI::Close() {
    HideFrame(frameEnum);
}
