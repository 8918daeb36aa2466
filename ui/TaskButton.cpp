/*
 * Switches an animator between running and idle on a bool notice. OnEnable subscribes and then has
 * the store check its tasks; OnDisable unsubscribes.
 */
#include "ui/TaskButton.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/TaskModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void TaskButton::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::SETTASKBUTTONSTATE,
                               NoticeCall(this, &TaskButton::SetTaskButtonState));
    // Comes after the registration, so a state notice sent during the check reaches this object.
    KoroGame::TaskModule::Instance().CheckTask();
}

void TaskButton::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::SETTASKBUTTONSTATE,
                                 NoticeCall(this, &TaskButton::SetTaskButtonState));
}

void TaskButton::SetTaskButtonState(NoticeEnum, engine::Args& args) {
    const bool any = engine::Arg<bool>(args, 0);
    if (!anim) return;
    // A trigger is set only when the state has to change: a true notice while the animator already
    // runs does nothing.
    const bool running = anim->IsName(kRunState);
    if (any && !running) anim->SetTrigger("run");
    if (!any && running) anim->SetTrigger("idle");
}

void TaskButton::RegisterComponent() {
    engine::ComponentRegistry::Register<TaskButton>("TaskButton",
                                                    {engine::Field<TaskButton>("anim", &TaskButton::anim)});
}
