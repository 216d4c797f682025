#pragma once

// A reference to an IInteractable that knows when it has been destroyed.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"
#include "game/board/IInteractable.h"

namespace Kestrel {

// A reference to something a vehicle can bump that knows when that thing has
// been destroyed, like Engine::Handle does for objects: a turn's results
// outlive the frame in which they were planned. Only engine objects (tiles,
// vehicles) can be alive; a null handle means "nothing is hit".
class InteractableHandle {
public:
    InteractableHandle() = default;
    InteractableHandle(std::nullptr_t) {}
    InteractableHandle(IInteractable* target) : _target(target) {
        if (auto* object = dynamic_cast<const Engine::Object*>(target)) _life = object->LifeToken();
    }
    // The common case, a tile or vehicle component, needs no dynamic cast.
    template <class T>
        requires(std::is_base_of_v<IInteractable, T> && std::is_base_of_v<Engine::Object, T>)
    InteractableHandle(T* target) : _target(target) {
        if (target) _life = static_cast<const Engine::Object*>(target)->LifeToken();
    }

    bool IsAlive() const { return _target != nullptr && !_life.expired(); }
    explicit operator bool() const { return IsAlive(); }
    IInteractable* Get() const { return IsAlive() ? _target : nullptr; }
    IInteractable* operator->() const { return Get(); }

    // Identity survives the target, as for Engine::Handle.
    friend bool operator==(const InteractableHandle& a, const InteractableHandle& b) { return a._target == b._target; }
    friend bool operator==(const InteractableHandle& a, const IInteractable* b) { return a._target == b; }

private:
    IInteractable* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace Kestrel
