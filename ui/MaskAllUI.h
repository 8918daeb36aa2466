#pragma once
#include "framework/KoroFrame.h"

// The input mask UI_MaskAll: a full-screen window without behaviour of its own that takes every
// touch while the guide prepares a step.
class MaskAllUI : public KoroGame::KoroFrame {
  public:
    static void RegisterComponent();
};
