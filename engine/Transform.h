#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, rotation about z (degrees), a half turn about the vertical axis, and scale of an
// object relative to its parent, and the same in world space. The local transform applies, in
// this order: scale, rotation about z, the half turn (which mirrors x and z), then the position.
// A negative scale on x mirrors the object as the half turn does; sprites read Mirrored() to draw
// flipped.
//
// UI objects keep their place here too: a RectTransform component on the same object reads and
// writes this transform's local position (the pivot's place in the parent's rectangle).
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 LocalPosition() const { return local_position_; }
    void SetLocalPosition(Vec3 p) { local_position_ = p; }
    float LocalRotation() const { return local_rotation_; }
    void SetLocalRotation(float degrees) { local_rotation_ = degrees; }
    Vec3 LocalScale() const { return local_scale_; }
    void SetLocalScale(Vec3 s) { local_scale_ = s; }
    // The half turn about the vertical axis (a 180 degree yaw): the object faces the other way.
    bool Turned() const { return turned_; }
    void SetTurned(bool turned) { turned_ = turned; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // World rotation about z; a mirrored ancestor reverses the sense of the rotations below it.
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 LossyScale() const;
    // Whether the object is drawn mirrored in x: an odd number of half turns and negative x or y
    // scales on the way to the root.
    bool Mirrored() const;

    // A point given in this object's local space, in world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // A direction (no position), as TransformPoint.
    Vec3 TransformVector(Vec3 local) const;

    Transform* Parent() const;
    // Moves the object under another parent (null: a root), keeping its world placement unless
    // told otherwise.
    void SetParent(Transform* parent, bool keep_world_position = true);
    int ChildCount() const;
    Transform* Child(int index) const;
    // A descendant by name or "A/B" path; nothing when missing.
    Transform* Find(const char* path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

  private:
    Vec3 ApplyLocal(Vec3 p) const;
    Vec3 UndoLocal(Vec3 p) const;
    bool LocalMirror() const { return turned_ != ((local_scale_.x < 0) != (local_scale_.y < 0)); }

    GameObject& owner_;
    Vec3 local_position_{};
    float local_rotation_ = 0;
    bool turned_ = false;
    Vec3 local_scale_{1, 1, 1};
};

}  // namespace engine
