/*
 * Calls the operations bound to an event, then its code subscribers. Operation names are looked up
 * at each raise, not when bound, so an unknown name shows up only then, as a logged error.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/OperationRegistry.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

void BoundEvent::AddBinding(Component* target, std::string operation) {
    _bindings.push_back({Handle<Component>(target), std::move(operation)});
}

void BoundEvent::Raise() const {
    // A copy: a bound operation may change this event's bindings.
    auto bindings = _bindings;
    for (auto& binding : bindings) {
        Component* target = binding.target.Get();
        // Checked just before each call, since an earlier operation may have destroyed this
        // target.
        if (!target) continue;
        const auto* invoke = OperationRegistry::Global().Find(*target, binding.operation);
        if (!invoke) {
            Log::Error("{0} has no operation named {1}", target->GetNode().GetPath(), binding.operation);
            continue;
        }
        (*invoke)(*target);
    }
    _listeners.Raise();
}

}  // namespace Kestrel::Engine
