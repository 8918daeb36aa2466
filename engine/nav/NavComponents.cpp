/*
 * Connects scene objects to the graph: shapes, grid settings and part states go into Navigation,
 * and movers pass the game's orders to a NavAgent and its position back to their object. Shapes
 * and movers list themselves with the current Navigation while enabled. A mover keeps speed,
 * destination and target itself, because its agent is made only at the first step on a graph and
 * made again when the graph is replaced; Apply hands the orders over. StepAgent, called by
 * Navigation, exchanges the positions.
 */
#include "engine/nav/NavComponents.h"

#include <cmath>
#include <type_traits>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/nav/Navigation.h"

namespace engine {

// ---- shapes ----

NavShape::~NavShape() {
    if (navigation_) navigation_->Remove(*this);
}

void NavShape::OnEnable() {
    if (navigation_) return;
    navigation_ = &Navigation::Current();
    navigation_->Add(*this);
}

void NavShape::OnDisable() {
    if (!navigation_) return;
    navigation_->Remove(*this);
    navigation_ = nullptr;
}

std::vector<Vec2> NavShape::WorldOutline() const {
    std::vector<Vec2> local = points;
    if (local.empty()) {
        // Corners run counterclockwise from the lower left: size (2, 1) with offset (1, 0) gives
        // (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5) before the transform.
        const Vec2 half = size * 0.5f;
        local = {offset - half,
                 {offset.x + half.x, offset.y - half.y},
                 offset + half,
                 {offset.x - half.x, offset.y + half.y}};
    }
    std::vector<Vec2> out;
    out.reserve(local.size());
    for (Vec2 p : local)
        out.push_back(transform().TransformPoint({p.x, p.y, 0}).XY());
    return out;
}

// Counts quarter turns: 270 degrees gives 3 and passes, 45 gives 0.5 and fails. A polygon is
// refused even when it outlines a rectangle, so an outline accepted here has the four corners
// Rescan relies on.
bool NavShape::IsUprightRectangle() const {
    if (!points.empty()) return false;
    const float turns = transform().Rotation() / 90.0f;
    return std::fabs(turns - std::round(turns)) < 1e-4f;
}

// ---- parts and grid ----

void NavPart::Awake() {
    Navigation::Current().SetPartOpen(part, open);
}

// `open` follows only this component's own calls; Navigation::SetPartOpen leaves it alone, so ask
// IsPartOpen for the current state.
void NavPart::Open() {
    open = true;
    Navigation::Current().SetPartOpen(part, true);
}

void NavPart::Close() {
    open = false;
    Navigation::Current().SetPartOpen(part, false);
}

void NavGrid::Awake() {
    try {
        Navigation::Current().Configure(origin, cellSize, width, height);
    } catch (const Error& e) {
        Log::Error("NavGrid on " + gameObject().Path() + ": " + e.what());
    }
}

// ---- mover ----

NavMover::NavMover() = default;

NavMover::~NavMover() {
    if (navigation_) navigation_->Remove(*this);
}

void NavMover::Awake() {
    // Passes the template value through the same check as later calls; agents get speed_, so
    // writing `speed` after this has no effect.
    SetSpeed(speed);
}

void NavMover::OnEnable() {
    if (navigation_) return;
    navigation_ = &Navigation::Current();
    navigation_->Add(*this);
    written_.reset();  // take up wherever the object stands now
}

void NavMover::OnDisable() {
    if (!navigation_) return;
    navigation_->Remove(*this);
    navigation_ = nullptr;
}

void NavMover::SetDestination(Vec2 point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Log::Error("NavMover on " + gameObject().Path() + ": destination is not finite; ignored");
        return;
    }
    target_.Reset();
    following_ = false;
    destination_ = point;
    hasDestination_ = true;
    if (agent_) agent_->SetDestination(point);
}

void NavMover::SetTarget(const Ref<GameObject>& target) {
    if (!target) {
        ClearDestination();
        return;
    }
    target_ = target;
    // Kept apart from target_, which turns false once the object is gone, so this still tells a
    // follow order from no order.
    following_ = true;
    hasDestination_ = false;
    if (agent_) Apply(*agent_);
}

void NavMover::ClearDestination() {
    target_.Reset();
    following_ = false;
    hasDestination_ = false;
    if (agent_) agent_->ClearDestination();
}

Vec2 NavMover::Destination() const {
    // The agent comes first because it still holds the last place of a target that is gone.
    if (agent_ && agent_->HasDestination()) return agent_->Destination();
    if (GameObject* t = target_.Get()) return t->transform().Position().XY();
    return destination_;
}

void NavMover::SetSpeed(float value) {
    if (!(value >= 0) || !std::isfinite(value)) {
        Log::Error("NavMover on " + gameObject().Path() + ": speed " + std::to_string(value) +
                   " is not a non-negative finite number; using 0");
        value = 0;
    }
    speed_ = value;
    if (agent_) agent_->SetSpeed(value);
}

void NavMover::Repath() {
    // Remembered as well, since there may be no agent yet or a new one may replace it before the
    // next step; StepAgent passes it on once.
    repath_ = true;
    if (agent_) agent_->Repath();
}

Vec2 NavMover::Direction() const {
    return agent_ ? agent_->Direction() : Vec2{};
}

bool NavMover::HasPath() const {
    return agent_ && agent_->HasPath();
}

bool NavMover::Arrived() const {
    return agent_ && agent_->ReachedEnd();
}

float NavMover::RemainingDistance() const {
    if (!agent_ || !agent_->HasPath() || agent_->ReachedEnd()) return 0;
    const auto& path = agent_->Path();
    float total = 0;
    // Starts at the agent, not at the segment's start: at (1, 0) on the path (0, 0), (3, 0), (3,
    // 4) with segment 0 it adds 2 and 4 for 6.
    Vec2 from = agent_->Position();
    for (std::size_t k = agent_->CurrentSegment() + 1; k < path.size(); ++k) {
        total += Vec2::Distance(from, path[k]);
        from = path[k];
    }
    return total;
}

void NavMover::Apply(NavAgent& agent) const {
    agent.SetSpeed(speed_);
    if (following_) {
        // Captured by value, so the function depends on neither this mover nor its later target_.
        Ref<GameObject> target = target_;
        // A target that is gone keeps the last place it had: the agent walks on to it.
        agent.Follow([target]() -> std::optional<Vec2> {
            if (GameObject* t = target.Get()) return t->transform().Position().XY();
            return std::nullopt;
        });
    } else if (hasDestination_) {
        agent.SetDestination(destination_);
    } else {
        agent.ClearDestination();
    }
}

void NavMover::StepAgent(Navigation& navigation, float dt) {
    NavWorld* world = navigation.World();
    if (!world) return;
    Transform& t = transform();
    const Vec3 here = t.Position();
    // The serial differs after a Configure, whose replaced world left this agent inert.
    if (!agent_ || agentWorld_ != navigation.WorldSerial()) {
        // A new graph: a fresh agent with the same orders, searching from where the object is.
        agent_ = std::make_unique<NavAgent>(*world);
        agentWorld_ = navigation.WorldSerial();
        // Read only when an agent is made; a later change waits for the next one.
        agent_->SetRepathInterval(repathInterval > 0 && std::isfinite(repathInterval) ? repathInterval
                                                                                      : 0.5f);
        agent_->SetPosition(here.XY());
        Apply(*agent_);
        written_ = here.XY();
    } else if (!written_ || here.XY() != *written_) {
        agent_->SetPosition(here.XY());  // the game moved the object: walk on from there
    }
    if (repath_) {
        agent_->Repath();
        repath_ = false;
    }
    agent_->Step(dt);
    const Vec2 now = agent_->Position();
    if (now != here.XY()) t.SetPosition({now.x, now.y, here.z});
    // Comparing against this at the next step tells the game's moves from the mover's own.
    written_ = now;
}

// ---- registration ----

void RegisterNavComponents() {
    // The tag is a typed null pointer that only carries T, so both concrete shapes get descriptors
    // of their own type for the fields inherited from NavShape.
    auto shapeFields = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return std::vector<FieldDescriptor<T>>{
            Field<T>("size", &NavShape::size), Field<T>("offset", &NavShape::offset),
            Field<T>("points", &NavShape::points), Field<T>("part", &NavShape::part)};
    };
    ComponentRegistry::Register<NavArea>("NavArea", shapeFields(static_cast<NavArea*>(nullptr)));
    ComponentRegistry::Register<NavObstacle>("NavObstacle", shapeFields(static_cast<NavObstacle*>(nullptr)));
    ComponentRegistry::Register<NavPart>(
        "NavPart", {Field<NavPart>("part", &NavPart::part), Field<NavPart>("open", &NavPart::open)});
    ComponentRegistry::Register<NavGrid>(
        "NavGrid",
        {Field<NavGrid>("origin", &NavGrid::origin), Field<NavGrid>("cellSize", &NavGrid::cellSize),
         Field<NavGrid>("width", &NavGrid::width), Field<NavGrid>("height", &NavGrid::height)});
    ComponentRegistry::Register<NavMover>("NavMover",
                                          {Field<NavMover>("speed", &NavMover::speed),
                                           Field<NavMover>("repathInterval", &NavMover::repathInterval)});
}

}  // namespace engine
