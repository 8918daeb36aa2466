#pragma once
#include "engine/Object.h"
#include "framework/KoroFade.h"

// One step of the logo sequence: the fader of a logo and its timings in seconds.
struct LogoStruct {
    engine::Ref<KoroFade> animation;
    float start_delay = 0;
    float fadein = 0;
    float dur = 0;
    float fadeout = 0;
};
