/*
 * Hands each graphic found its own cross-fade and keeps no state between calls.
 */
#include "framework/KoroFade.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

void KoroFade::Fade(float dur, float to_alpha) {
    for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>())
        g->CrossFadeAlpha(to_alpha, dur, true);
}
