#pragma once

// Where injection takes a component's collaborators from.

#include <typeindex>

namespace Kestrel::Engine {

// Where injection takes its collaborators from: the single instance
// registered for a type (exactly that type), or nullptr after the source has
// reported the missing registration.
class InjectionSource {
public:
    virtual void* Resolve(std::type_index type) = 0;

protected:
    ~InjectionSource() = default;
};

}  // namespace Kestrel::Engine
