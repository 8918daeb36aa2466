/*
 * Ties one object on screen or on the map to one guide step. Check caches whether the step is
 * prepared, and Update reads that cache each frame to send the mask and the guide dialog the
 * object's place, size and step id. The cache is refreshed by notices, so it depends on
 * LogicModule broadcasting MASK_UPDATE after it changes flags. A finished step also comes back
 * here as a click on the object's own button, delayed to the end of the frame.
 */
#include "state/LogicTag.h"

#include "engine/ComponentRegistry.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/LogicModule.h"
#include "tables/FrameData.h"

namespace KoroFramework {

void LogicTag::Check() {
    try {
        // IsPrepared throws for a step without a row. Catching it here keeps the error out of the
        // engine callbacks and the notice broadcast that call Check, and the false result keeps
        // Update silent.
        isprepared = LogicModule::Instance().IsPrepared(LogicID);
    } catch (const engine::Error& error) {
        isprepared = false;
        engine::Log::Error(std::string("LogicTag.Check: ") + error.what());
    }
}

void LogicTag::Start() {
    Check();
}

void LogicTag::OnEnable() {
    // A MASK_UPDATE sent while the anchor was disabled was not received, so the cached answer may
    // be out of date.
    Check();
    NoticeTool::RegisterNotice(NoticeEnum::MASK_UPDATE, NoticeCall(this, &LogicTag::Handler));
    NoticeTool::RegisterNotice(NoticeEnum::MASK_LOGIC_FINISH, NoticeCall(this, &LogicTag::ActiveInvoke));
}

void LogicTag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::MASK_UPDATE, NoticeCall(this, &LogicTag::Handler));
    NoticeTool::UnRegisterNotice(NoticeEnum::MASK_LOGIC_FINISH, NoticeCall(this, &LogicTag::ActiveInvoke));
}

void LogicTag::Handler(NoticeEnum, engine::Args&) {
    Check();
}

void LogicTag::ActiveInvoke(NoticeEnum, engine::Args& args) {
    // The id is read out now and passed by value, so the routine does not depend on the notice's
    // arguments after the wait.
    StartRoutine(ClickAtEndOfFrame(engine::Arg<int>(args, 0)));
}

engine::Routine LogicTag::ClickAtEndOfFrame(int id) {
    co_await engine::EndOfFrame{};
    // Compared after the wait, so the LogicID that counts is the one held at the end of the frame.
    if (id != LogicID) co_return;
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) button->onClick.Invoke();
}

void LogicTag::Update() {
    // Reads the cached answer, which spares a table lookup and a flag comparison on each frame.
    if (!isprepared) return;
    KoroGame::KoroFrame::HideFrame(FrameData::FrameEnum::UI_MaskAll);
    const engine::Vec2 position = ReportedPosition();
    const engine::Vec2 reported = ReportedSize();
    NoticeTool::Broadcast(NoticeEnum::MASK_SHOW,
                          engine::Args{engine::Box(LogicID), engine::Box(position.x), engine::Box(position.y),
                                       engine::Box(reported.x), engine::Box(reported.y),
                                       engine::Box(iscamerapos), engine::Box(canactive)});
    NoticeTool::Broadcast(NoticeEnum::CHANGEGUIDEMESSAGE, engine::Args{engine::Box(LogicID)});
}

engine::RectTransform* LogicTag::Rectangle() const {
    // A rectangle set in the template wins over the object's own; the result is null when neither
    // exists.
    if (recttrans) return recttrans.Get();
    return gameObject().GetComponent<engine::RectTransform>();
}

engine::Vec2 LogicTag::ReportedPosition() const {
    const engine::RectTransform* rect = Rectangle();
    if (!rect) {
        const engine::Vec3 world = transform().Position();
        return {world.x, world.y};
    }
    // The centre of the rectangle, whatever its pivot: the hole and the finger go over the
    // control itself.
    const auto corners = rect->WorldCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre: (10, 20) and (50, 40) give
    // (30, 30).
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

engine::Vec2 LogicTag::ReportedSize() const {
    // One non-zero component is enough for the given size to be used whole, so (0, 5) is reported
    // with width 0.
    if (size.x != 0 || size.y != 0) return size;
    const engine::RectTransform* rect = Rectangle();
    if (!rect) return {1, 1};
    if (!iscamerapos) return rect->Size();
    // A map object's rectangle (a button on a canvas lying over the map) in world units.
    const auto corners = rect->WorldCorners();
    // Corners 3 and 1 both adjoin corner 0. Taking edge lengths keeps the size right for a rotated
    // rectangle: an edge of (3, 4) counts as 5.
    const engine::Vec3 across = corners[3] - corners[0], up = corners[1] - corners[0];
    return {engine::Vec2{across.x, across.y}.Length(), engine::Vec2{up.x, up.y}.Length()};
}

void LogicTag::RegisterComponent() {
    using engine::Field;
    // isprepared is left out because Check computes it; a template value would be overwritten.
    engine::ComponentRegistry::Register<LogicTag>(
        "LogicTag",
        {Field<LogicTag>("LogicID", &LogicTag::LogicID), Field<LogicTag>("recttrans", &LogicTag::recttrans),
         Field<LogicTag>("iscamerapos", &LogicTag::iscamerapos),
         Field<LogicTag>("canactive", &LogicTag::canactive), Field<LogicTag>("size", &LogicTag::size),
         Field<LogicTag>("test", &LogicTag::test)});
}

}  // namespace KoroFramework
