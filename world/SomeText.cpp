/*
 * Shows the first argument of a DEBUGSOMETEXT notice in a label and hides it after kShowSeconds.
 * The component listens only between OnEnable and OnDisable. The pending hide is kept in hide_, so
 * a further notice replaces the text and restarts the countdown.
 */
#include "world/SomeText.h"

#include <cstdint>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void SomeText::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::DEBUGSOMETEXT, NoticeCall(this, &SomeText::DebugSomeText));
}

void SomeText::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::DEBUGSOMETEXT, NoticeCall(this, &SomeText::DebugSomeText));
}

std::string SomeText::TextOf(const engine::Box& value) {
    if (value.IsNull()) return "";
    // Each type is tried in turn; a value of none of them is shown by its TypeText.
    if (const auto* s = value.TryGet<std::string>()) return *s;
    if (const auto* i = value.TryGet<int>()) return engine::NumberText::ToString(*i);
    if (const auto* l = value.TryGet<std::int64_t>()) return engine::NumberText::ToString(*l);
    if (const auto* f = value.TryGet<float>()) return engine::NumberText::ToString(*f);
    if (const auto* d = value.TryGet<double>()) return engine::NumberText::ToString(*d);
    if (const auto* b = value.TryGet<bool>()) return engine::NumberText::ToString(*b);
    return value.TypeText();
}

void SomeText::DebugSomeText(NoticeEnum, engine::Args& args) {
    if (!someText) return;
    // A notice without arguments passes a null box, which gives an empty text.
    someText->text = TextOf(args.empty() ? engine::Box() : args[0]);
    someText->gameObject().SetActive(true);
    CancelInvoke(hide_);
    hide_ = Invoke(
        [this] {
            // Tested again because the label may be gone by the time the timer fires.
            if (someText) someText->gameObject().SetActive(false);
        },
        kShowSeconds);
}

void SomeText::RegisterComponent() {
    engine::ComponentRegistry::Register<SomeText>("SomeText",
                                                  {engine::Field<SomeText>("someText", &SomeText::someText)});
}
