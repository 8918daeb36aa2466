#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

// The handlers that animation events may call, by name, per component class. An event calls
// the handler of that name on every component of the animated object whose class registered
// one (a component class registers its handlers once, as it registers its template fields):
//
//   AnimationEvents::Register<Pig>("RandomMark", &Pig::RandomMark);
//   AnimationEvents::Register<Bird>("Land", &Bird::Land);   // void Land(const AnimationEvent&)
class AnimationEvents {
  public:
    using Call = std::function<void(Component&, const AnimationEvent&)>;

    template <typename T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(
            name, std::type_index(typeid(T)),
            [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); }, &Is<T>);
    }
    template <typename T>
    static void Register(const std::string& name, void (T::*method)(const AnimationEvent&)) {
        Add(
            name, std::type_index(typeid(T)),
            [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e); }, &Is<T>);
    }
    template <typename T>
    static void Register(const std::string& name, std::function<void(T&, const AnimationEvent&)> fn) {
        Add(
            name, std::type_index(typeid(T)),
            [fn = std::move(fn)](Component& c, const AnimationEvent& e) { fn(static_cast<T&>(c), e); },
            &Is<T>);
    }
    static void Unregister(const std::string& name);

    // Calls the handlers of `event` on the components of `target`; returns how many ran. A
    // handler that throws is logged with the object and the event; an event nobody handles is
    // logged once per clip and handler name.
    static int Dispatch(GameObject& target, const AnimationEvent& event);

  private:
    struct Entry {
        std::type_index type;
        Call call;
        bool (*matches)(const Component&);
    };
    template <typename T>
    static bool Is(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    static void Add(const std::string& name, std::type_index type, Call call,
                    bool (*matches)(const Component&));
    static std::map<std::string, std::vector<Entry>>& Table();
};

}  // namespace engine
