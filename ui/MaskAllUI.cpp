/*
 * Registers the mask window by name alone, with no fields.
 */
#include "ui/MaskAllUI.h"

#include "engine/ComponentRegistry.h"

void MaskAllUI::RegisterComponent() {
    engine::ComponentRegistry::Register<MaskAllUI>("MaskAllUI");
}
