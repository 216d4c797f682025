/*
 * Keeps one program-wide table from exact component type to named invokers; lookups answer nullptr
 * on a miss and insert nothing.
 */
#include "engine/scene/OperationRegistry.h"

#include <typeinfo>

#include "engine/scene/Component.h"

namespace Kestrel::Engine {

OperationRegistry& OperationRegistry::Global() {
    static OperationRegistry registry;
    return registry;
}

void OperationRegistry::Add(std::type_index type, std::string name, Invoker invoker) {
    // Adding a name again for the same type replaces its invoker.
    _operations[type][std::move(name)] = std::move(invoker);
}

const OperationRegistry::Invoker* OperationRegistry::Find(const Component& component, std::string_view name) const {
    // typeid yields the most derived type, so operations registered for a base class are not
    // found.
    return Find(std::type_index(typeid(component)), name);
}

const OperationRegistry::Invoker* OperationRegistry::Find(std::type_index type, std::string_view name) const {
    auto byType = _operations.find(type);
    if (byType == _operations.end()) return nullptr;
    auto op = byType->second.find(name);
    return op == byType->second.end() ? nullptr : &op->second;
}

}  // namespace Kestrel::Engine
