#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, rotation about z (degrees) and scale of an object relative to its parent, and the
// same in world space. A negative scale on x mirrors the object.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec3 LocalPosition() const { return local_position_; }
    void SetLocalPosition(Vec3 p) { local_position_ = p; }
    float LocalRotation() const { return local_rotation_; }
    void SetLocalRotation(float degrees) { local_rotation_ = degrees; }
    Vec3 LocalScale() const { return local_scale_; }
    void SetLocalScale(Vec3 s) { local_scale_ = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 LossyScale() const;

    // A point given in this object's local space, in world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const;

  private:
    GameObject& owner_;
    Vec3 local_position_{};
    float local_rotation_ = 0;
    Vec3 local_scale_{1, 1, 1};
};

}  // namespace engine
