#pragma once

// An event whose subscribers (a component and an operation) are bound in scene data.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {

class Component;

// An event whose subscribers are bound in scene data: each binding names a
// target component and one of its bindable operations (OperationRegistry).
// Code may subscribe too. Raising calls the bindings in their order, then the
// code subscribers; a binding whose target is gone is skipped.
class BoundEvent {
public:
    struct Binding {
        Handle<Component> target;
        std::string operation;
    };

    void Raise() const;
    void operator()() const { Raise(); }

    void AddBinding(Component* target, std::string operation);
    const std::vector<Binding>& Bindings() const { return _bindings; }
    std::vector<Binding>& Bindings() { return _bindings; }

    CallbackList<>& Listeners() { return _listeners; }
    void Subscribe(std::function<void()> function) { _listeners.Subscribe(std::move(function)); }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* object, Method method) {
        _listeners.Subscribe(object, method);
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    bool Unsubscribe(T* object, Method method) {
        return _listeners.Unsubscribe(object, method);
    }

private:
    std::vector<Binding> _bindings;
    CallbackList<> _listeners;
};

}  // namespace Kestrel::Engine
