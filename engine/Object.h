#pragma once
#include <memory>
#include <type_traits>

#include "engine/Error.h"

namespace engine {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Liveness {
    bool alive = true;
};

// Base of scene objects and components: something that handles can watch die.
class Object {
  public:
    Object() : life_(std::make_shared<Liveness>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Liveness>& Life() const { return life_; }

  protected:
    void MarkDead() { life_->alive = false; }

  private:
    std::shared_ptr<Liveness> life_;
};

// A weak handle to a scene object or component. It reads as empty once its target has been
// destroyed, so code may keep it across frames; a raw pointer never outlives the call it was
// obtained in.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT: empty handle
    Ref(T* target) : ptr_(target) {  // NOLINT: handles are made from live objects freely
        if (target) life_ = target->Life();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.Life()), ptr_(other.Get()) {}  // NOLINT

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    // The target, or an engine::Error when it is gone.
    T& Checked() const {
        T* p = Get();
        if (!p) throw Error("reference to a destroyed or missing object");
        return *p;
    }
    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    const std::shared_ptr<Liveness>& Life() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    // A handle of a derived type when the target is one; empty otherwise.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

  private:
    std::shared_ptr<Liveness> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
