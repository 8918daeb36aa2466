/*
 * Derives two camera sizes from the screen's shape at Start and applies later size changes, from
 * direct calls or notices, through one range check. FitScreen must run before SetCameraOrthSize,
 * because the limits are multiples of defaultHomeSize. The pinch flag is separate: SetIsPinchZoom
 * raises it and Update lowers it when its time has run out.
 */
#include "world/CameraOrthSize.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/ui/Screen.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void CameraOrthSize::FitScreen() {
    const float width = engine::Screen::Width();
    const float height = engine::Screen::Height();
    // Depends on the screen's shape, not its resolution: 1080 x 2160 gives 2 / kScreenFit, twice
    // the value of a square screen.
    defaultOtherSize = height / width / kScreenFit;
    defaultHomeSize = defaultOtherSize * kHomeFactor;
    if (engine::Camera* camera = engine::Camera::Main()) camera->orthographic_size = defaultHomeSize;
    engine::Log::Info(engine::NumberText::Format("设备宽:{0} 设备高:{1} 设定OrthographicSize:{2}",
                                                 static_cast<int>(width), static_cast<int>(height),
                                                 defaultHomeSize));
}

void CameraOrthSize::SetCameraOrthSize(float size) {
    // A size outside the limits is ignored, not clamped; the limits themselves are allowed. With
    // defaultHomeSize 10 and minPinchScale 0.5, 5 is applied and 4.9 changes nothing.
    if (size < minPinchScale * defaultHomeSize || size > maxPinchScale * defaultHomeSize) return;
    if (engine::Camera* camera = engine::Camera::Main()) camera->orthographic_size = size;
}

void CameraOrthSize::SetIsPinchZoom() {
    isPinchZoom = true;
    // Each call restarts the full time, so the flag falls only after pinchZoomDefaultTime without
    // another call.
    pinchZoomTimeNow = pinchZoomDefaultTime;
}

void CameraOrthSize::Start() {
    FitScreen();
}

void CameraOrthSize::Update() {
    if (!isPinchZoom) return;
    pinchZoomTimeNow -= static_cast<float>(engine::Time::DeltaTime());
    if (pinchZoomTimeNow <= 0) isPinchZoom = false;
}

void CameraOrthSize::OnEnable() {
    // Only the component that IsInstance accepts listens, so a duplicate does not answer the
    // notices as well.
    if (!IsInstance()) return;
    NoticeTool::RegisterNotice(NoticeEnum::SETCAMERAOTHERSIZE,
                               NoticeCall(this, &CameraOrthSize::SetCameraOtherSize));
    NoticeTool::RegisterNotice(NoticeEnum::SETCAMERAHOMESIZE,
                               NoticeCall(this, &CameraOrthSize::SetCameraHomeSize));
}

void CameraOrthSize::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::SETCAMERAOTHERSIZE,
                                 NoticeCall(this, &CameraOrthSize::SetCameraOtherSize));
    NoticeTool::UnRegisterNotice(NoticeEnum::SETCAMERAHOMESIZE,
                                 NoticeCall(this, &CameraOrthSize::SetCameraHomeSize));
}

void CameraOrthSize::SetCameraHomeSize(NoticeEnum, engine::Args&) {
    SetCameraOrthSize(defaultHomeSize);
}

void CameraOrthSize::SetCameraOtherSize(NoticeEnum, engine::Args&) {
    // Goes through the pinch limits too, so it takes effect only if they admit defaultOtherSize.
    SetCameraOrthSize(defaultOtherSize);
}

void CameraOrthSize::RegisterComponent() {
    using C = CameraOrthSize;
    engine::ComponentRegistry::Register<C>(
        "CameraOrthSize", {engine::Field<C>("minPinchScale", &C::minPinchScale),
                           engine::Field<C>("maxPinchScale", &C::maxPinchScale),
                           engine::Field<C>("pinchZoomDefaultTime", &C::pinchZoomDefaultTime)});
}
