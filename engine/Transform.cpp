/*
 * Converts points, rotations and scales between an object's local space and the world by walking
 * up the parent chain. Nothing in world space is stored: each query recomputes it from the local
 * values, so moving a parent needs no update of its children. The hierarchy itself belongs to the
 * GameObject, and the parent, child and sibling methods pass through to it.
 */
#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {

// Counterclockwise about z: (1, 0, 0) turned by 90 degrees gives about (0, 1, 0). Zero returns
// early, which keeps the coordinates exact.
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A scale of 0 flattens its axis, so the original coordinate cannot be recovered; 0 is returned
// instead of infinity or NaN.
float SafeDivide(float v, float s) {
    return s == 0 ? 0.0f : v / s;
}

}  // namespace

// With scale 2, no rotation, the half turn and position (5, 0, 0), the point (1, 0, 0) becomes (2,
// 0, 0), then (-2, 0, 0), then (3, 0, 0).
Vec3 Transform::ApplyLocal(Vec3 p) const {
    p = Rotate(p.Scaled(local_scale_), local_rotation_);
    if (turned_) p = {-p.x, p.y, -p.z};
    return p + local_position_;
}

// Undoes the steps of ApplyLocal in reverse order, so the two must change together. The half turn
// is its own inverse.
Vec3 Transform::UndoLocal(Vec3 p) const {
    p = p - local_position_;
    if (turned_) p = {-p.x, p.y, -p.z};
    p = Rotate(p, -local_rotation_);
    return {SafeDivide(p.x, local_scale_.x), SafeDivide(p.y, local_scale_.y),
            SafeDivide(p.z, local_scale_.z)};
}

Transform* Transform::Parent() const {
    GameObject* p = owner_.Parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = ApplyLocal(local);
    if (Transform* parent = Parent()) return parent->TransformPoint(p);
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = world;
    // The outermost ancestor is undone first, the opposite order to TransformPoint.
    if (Transform* parent = Parent()) p = parent->InverseTransformPoint(world);
    return UndoLocal(p);
}

Vec3 Transform::TransformVector(Vec3 local) const {
    // Subtracting the image of the origin cancels the positions along the chain and leaves scale,
    // rotation and half turns.
    return TransformPoint(local) - TransformPoint({});
}

Vec3 Transform::Position() const {
    if (Transform* parent = Parent()) return parent->TransformPoint(local_position_);
    return local_position_;
}

void Transform::SetPosition(Vec3 world) {
    if (Transform* parent = Parent())
        local_position_ = parent->InverseTransformPoint(world);
    else
        local_position_ = world;
}

float Transform::Rotation() const {
    float r = local_rotation_;
    // A local 30 degrees under a mirrored parent at 10 gives 10 - 30 = -20.
    for (Transform* p = Parent(); p; p = p->Parent())
        r = p->local_rotation_ + (p->LocalMirror() ? -r : r);
    return r;
}

void Transform::SetRotation(float degrees) {
    Transform* parent = Parent();
    if (!parent) {
        local_rotation_ = degrees;
        return;
    }
    float relative = degrees - parent->Rotation();
    // Solves the sum in Rotation for the local angle: to reach -20 under that mirrored parent, -20
    // - 10 = -30 is negated to 30.
    local_rotation_ = parent->Mirrored() ? -relative : relative;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = local_scale_;
    // Multiplies axis by axis and ignores rotations between the levels, so under a rotated parent
    // with uneven scale it is an approximation.
    for (Transform* p = Parent(); p; p = p->Parent())
        s = s.Scaled(p->local_scale_);
    return s;
}

bool Transform::Mirrored() const {
    bool mirrored = LocalMirror();
    for (Transform* p = Parent(); p; p = p->Parent())
        if (p->LocalMirror()) mirrored = !mirrored;
    return mirrored;
}

void Transform::SetParent(Transform* parent, bool keep_world_position) {
    owner_.SetParent(parent ? &parent->gameObject() : nullptr, keep_world_position);
}

int Transform::ChildCount() const {
    return owner_.ChildCount();
}

Transform* Transform::Child(int index) const {
    GameObject* c = owner_.Child(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(const char* path) const {
    GameObject* c = owner_.ChildByName(path ? path : "");
    return c ? &c->transform() : nullptr;
}

int Transform::SiblingIndex() const {
    return owner_.SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    owner_.SetSiblingIndex(index);
}

void Transform::SetAsLastSibling() {
    owner_.SetAsLastSibling();
}

void Transform::SetAsFirstSibling() {
    owner_.SetAsFirstSibling();
}

}  // namespace engine
