#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"

// The base of the scene's single objects (the home edit mode, the build flavour, the texts, the
// endless timers, the overseas ad manager, the camera size): one live instance per class T,
// found through T::Instance().
//
// The first component of T to wake becomes the instance. A second one that wakes while the
// first still lives logs "重复单例!" and destroys its whole object; it is switched off at once,
// so it never registers a listener or runs Start while its destruction is pending. The instance
// is not cleared when its object goes: a destroyed instance simply reads as none, and the next
// component of T (the one of a reloaded scene) takes its place without the duplicate error.
//
// Subclasses put their own waking work in OnInstanceAwake, which only the instance runs.
//
//   class GameStateManager : public Singleton<GameStateManager> { ... };
//   GameStateManager* manager = GameStateManager::Instance();  // may be null
template <typename T>
class Singleton : public engine::Component {
  public:
    // The live instance, or null. The pointer lasts for the current call only.
    static T* Instance() { return instance_.Get(); }

    // Whether this component is the live instance (false for a duplicate on its way out).
    bool IsInstance() const { return instance_.Get() == this; }

  protected:
    void Awake() final {
        T* live = instance_.Get();
        if (live && live != this) {
            engine::Log::Error("重复单例!");
            SetEnabled(false);
            engine::GameObject::Destroy(&gameObject());
            return;
        }
        instance_ = engine::Ref<T>(static_cast<T*>(this));
        OnInstanceAwake();
    }

    // The instance's own waking work; runs inside Awake, after the instance was set.
    virtual void OnInstanceAwake() {}

  private:
    static inline engine::Ref<T> instance_;
};
