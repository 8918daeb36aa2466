/*
 * Writes one string to both texts of a bubble, skipping either one that is not set, so a single
 * text works too.
 */
#include "world/Dialog.h"

#include "engine/ComponentRegistry.h"

void Dialog::PutString(const std::string& s) {
    if (text1) text1->text = s;
    if (text2) text2->text = s;
}

void Dialog::RegisterComponent() {
    using C = Dialog;
    engine::ComponentRegistry::Register<C>(
        "Dialog",
        {engine::Field<C>("text1", &C::text1), engine::Field<C>("text2", &C::text2),
         engine::Field<C>("gougous", &C::gougous), engine::Field<C>("defaultHeight", &C::defaultHeight)});
}
