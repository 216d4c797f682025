#pragma once

// The operations each component type makes callable by name (bound events, tools).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

namespace Kestrel::Engine {

class Component;

// The operations each component type makes callable by name: bindings in
// scene data and delayed calls name them. Types register here when they are
// described to the scene-data layer.
class OperationRegistry {
public:
    using Invoker = std::function<void(Component&)>;

    static OperationRegistry& Global();

    void Add(std::type_index type, std::string name, Invoker invoker);
    // The operation of the component's own (most derived) type.
    const Invoker* Find(const Component& component, std::string_view name) const;
    const Invoker* Find(std::type_index type, std::string_view name) const;

private:
    std::map<std::type_index, std::map<std::string, Invoker, std::less<>>> _operations;
};

}  // namespace Kestrel::Engine
