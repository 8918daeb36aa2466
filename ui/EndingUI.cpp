/*
 * Earlier listeners are removed at each activation, so they do not pile up.
 */
#include "ui/EndingUI.h"

void EndingUI::OnEnable() {
    if (!closeButton) return;
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([this] { Close(); });
}

void EndingUI::Close() {
    HideFrame(frameEnum);
}
