#pragma once

// Handle<T>: a reference to a node, component or asset that knows when its object is gone.

#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/scene/Object.h"

namespace Kestrel::Engine {

// A reference to a node, component or asset that knows when its object has
// been destroyed: Get() then answers nullptr and IsAlive() false. Copying and
// checking cost no allocation. A handle to nothing is "not alive".
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object) {
        if (object) _life = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : _object(other.Raw()), _life(other.Life()) {}

    bool IsAlive() const { return _object != nullptr && !_life.expired(); }
    explicit operator bool() const { return IsAlive(); }

    T* Get() const { return IsAlive() ? _object : nullptr; }
    T* operator->() const {
        assert(IsAlive() && "use of a destroyed object");
        return _object;
    }
    T& operator*() const { return *operator->(); }

    // Identity survives the object: two handles to one destroyed object are
    // equal, and a handle to a destroyed object never equals one to a new
    // object that happens to live at the same address (the life tokens differ).
    template <class U>
    bool operator==(const Handle<U>& other) const {
        if (static_cast<const void*>(_object) != static_cast<const void*>(other.Raw())) return false;
        return !_life.owner_before(other.Life()) && !other.Life().owner_before(_life);
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    void Reset() {
        _object = nullptr;
        _life.reset();
    }

    // For the handle machinery and hashing; never dereference without IsAlive().
    T* Raw() const { return _object; }
    const std::weak_ptr<const void>& Life() const { return _life; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

// A handle to a type that may not be complete here.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& handle) {
    return Handle<T>(dynamic_cast<T*>(handle.Get()));
}

}  // namespace Kestrel::Engine

template <class T>
struct std::hash<Kestrel::Engine::Handle<T>> {
    std::size_t operator()(const Kestrel::Engine::Handle<T>& h) const noexcept {
        return std::hash<const void*>()(static_cast<const void*>(h.Raw()));
    }
};
