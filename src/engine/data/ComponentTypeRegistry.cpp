/*
 * Holds one owned description per name and a second index by C++ type that points into the first.
 * Add fills both, and the lookups answer nullptr for what was never registered.
 */
#include "engine/data/ComponentTypeRegistry.h"

#include "engine/core/Log.h"

namespace Kestrel::Engine {

// The first registration of a name wins, and a repeated one gets the existing description back.
const DescribedType& ComponentTypeRegistry::Add(DescribedType type) {
    if (auto* existing = Find(type.name)) {
        if (existing->type != type.type)
            Log::Error("Type name {0} is already registered for another type; the first registration stays", type.name);
        return *existing;
    }
    auto owned = std::make_unique<DescribedType>(std::move(type));
    // Taken before ownership moves into _byName: the description keeps its heap address, so this
    // reference and the pointer in _byType stay valid.
    const DescribedType& added = *owned;
    _byType.emplace(added.type, &added);  // a type registered under two names keeps its first
    _byName.emplace(added.name, std::move(owned));
    return added;
}

const DescribedType* ComponentTypeRegistry::Find(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second.get();
}

const DescribedType* ComponentTypeRegistry::Find(std::type_index type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

const DescribedType* ComponentTypeRegistry::TypeOf(const Object& object) const { return Find(typeid(object)); }

std::string ComponentTypeRegistry::NameOf(std::type_index type) const {
    if (auto* described = Find(type)) return described->name;
    return ClassName(type);
}

}  // namespace Kestrel::Engine
