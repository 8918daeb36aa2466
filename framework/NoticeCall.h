#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Box.h"
#include "engine/Error.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

namespace KoroFramework {

// A listener of the notice bus: a handler bound to the object that receives it. It is called
// with the notice id and the argument array of the broadcast (the same array for every listener
// of one broadcast; a broadcast without arguments hands an empty one, so reading any position
// fails like reading an absent array).
//
// Identity. A listener is a value that objects make anew each time they register or unregister,
// so two listeners are equal when they name the same receiving object and the same handler:
//   - a member function:    NoticeCall(this, &Window::OnClose)
//                           equal when receiver pointer and member function are equal;
//   - a free or static one: NoticeCall(&OnNotice)
//                           equal when the function pointer is equal;
//   - a callable:           NoticeCall::Bind(this, [this](NoticeEnum, engine::Args& a) {...})
//                           equal when the owner pointer and the callable's type are equal. Each
//                           lambda expression has a type of its own, so the same expression bound
//                           to the same owner is the same listener, whatever it captured.
// This is what lets RegisterNotice refuse a duplicate and UnRegisterNotice find the entry.
//
// Lifetime. When the receiver (or owner) is an engine object (a component or a scene object),
// the listener watches it: once that object is destroyed the bus does not call the handler any
// more (it drops the entry with a warning), so a forgotten unregistration never calls into a
// destroyed object. Other receivers must unregister before they go.
class NoticeCall {
  public:
    using Function = void (*)(NoticeEnum, engine::Args&);

    // A member function of the receiver (R is C or derived from it).
    template <typename R, typename C,
              typename = std::enable_if_t<std::is_base_of_v<C, R> || std::is_same_v<C, R>>>
    NoticeCall(R* receiver, void (C::*handler)(NoticeEnum, engine::Args&))
        : receiver_(Receiver(static_cast<C*>(receiver))),
          life_(LifeOf(receiver)),
          handler_(std::make_shared<Member<C>>(static_cast<C*>(receiver), handler)) {
        if (!handler) throw engine::Error("notice listener without a handler");
    }

    // A free or static function; it has no receiver.
    NoticeCall(Function handler)  // NOLINT: a function is a listener
        : handler_(std::make_shared<Free>(handler)) {
        if (!handler) throw engine::Error("notice listener without a handler");
    }

    // A callable owned by `owner`; see Identity above.
    template <typename O, typename F>
    static NoticeCall Bind(O* owner, F fn) {
        static_assert(std::is_invocable_v<const F&, NoticeEnum, engine::Args&>,
                      "a notice listener takes (NoticeEnum, engine::Args&)");
        return NoticeCall(Receiver(owner), LifeOf(owner), std::make_shared<Callable<F>>(std::move(fn)));
    }

    void operator()(NoticeEnum id, engine::Args& args) const { handler_->Call(id, args); }

    // Whether the receiver is an engine object that has been destroyed.
    bool ReceiverGone() const { return life_ && !life_->alive; }
    // "TaskModule::OnNotice"-like text for log lines: the receiver's class.
    std::string Describe() const { return handler_->Describe(); }

    friend bool operator==(const NoticeCall& a, const NoticeCall& b) {
        if (a.receiver_ != b.receiver_) return false;
        const Handler& x = *a.handler_;
        const Handler& y = *b.handler_;
        return typeid(x) == typeid(y) && x.Same(y);
    }

  private:
    struct Handler {
        virtual ~Handler() = default;
        virtual void Call(NoticeEnum id, engine::Args& args) const = 0;
        // Called only with a handler of the same dynamic type.
        virtual bool Same(const Handler& other) const = 0;
        virtual std::string Describe() const = 0;
    };

    template <typename C>
    struct Member final : Handler {
        using Pointer = void (C::*)(NoticeEnum, engine::Args&);
        Member(C* r, Pointer p) : receiver(r), pointer(p) {}
        void Call(NoticeEnum id, engine::Args& args) const override { (receiver->*pointer)(id, args); }
        bool Same(const Handler& other) const override {
            return pointer == static_cast<const Member&>(other).pointer;
        }
        std::string Describe() const override { return "a handler of " + engine::TypeName(typeid(C)); }
        C* receiver;  // watched through the listener's liveness when it is an engine object
        Pointer pointer;
    };

    struct Free final : Handler {
        explicit Free(Function f) : function(f) {}
        void Call(NoticeEnum id, engine::Args& args) const override { function(id, args); }
        bool Same(const Handler& other) const override {
            return function == static_cast<const Free&>(other).function;
        }
        std::string Describe() const override { return "a function handler"; }
        Function function;
    };

    template <typename F>
    struct Callable final : Handler {
        explicit Callable(F f) : fn(std::move(f)) {}
        void Call(NoticeEnum id, engine::Args& args) const override { fn(id, args); }
        // Same type is same listener (see Identity).
        bool Same(const Handler&) const override { return true; }
        std::string Describe() const override { return "a bound handler"; }
        F fn;
    };

    NoticeCall(const void* receiver, std::shared_ptr<const engine::Liveness> life,
               std::shared_ptr<const Handler> handler)
        : receiver_(receiver), life_(std::move(life)), handler_(std::move(handler)) {}

    template <typename T>
    static const void* Receiver(T* receiver) {
        if (!receiver) throw engine::Error("notice listener without a receiving object");
        return static_cast<const void*>(receiver);
    }
    template <typename T>
    static std::shared_ptr<const engine::Liveness> LifeOf(T* receiver) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return receiver ? receiver->Life() : nullptr;
        } else {
            return nullptr;
        }
    }

    const void* receiver_ = nullptr;  // identity only; never used to reach the object
    std::shared_ptr<const engine::Liveness> life_;
    std::shared_ptr<const Handler> handler_;
};

}  // namespace KoroFramework
