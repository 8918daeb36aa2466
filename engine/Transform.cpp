#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::Parent() const {
    GameObject* p = owner_.Parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = Rotate(local.Scaled(local_scale_), local_rotation_) + local_position_;
    if (Transform* parent = Parent()) return parent->TransformPoint(p);
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = world;
    if (Transform* parent = Parent()) p = parent->InverseTransformPoint(world);
    p = Rotate(p - local_position_, -local_rotation_);
    auto safe = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safe(p.x, local_scale_.x), safe(p.y, local_scale_.y), safe(p.z, local_scale_.z)};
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
    for (Transform* p = Parent(); p; p = p->Parent())
        r += p->local_rotation_;
    return r;
}

void Transform::SetRotation(float degrees) {
    Transform* parent = Parent();
    local_rotation_ = degrees - (parent ? parent->Rotation() : 0.0f);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = local_scale_;
    for (Transform* p = Parent(); p; p = p->Parent())
        s = s.Scaled(p->local_scale_);
    return s;
}

}  // namespace engine
