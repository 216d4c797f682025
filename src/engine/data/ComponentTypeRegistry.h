#pragma once

// The component and data asset types scene files may name, with their descriptions.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/data/ClassName.h"
#include "engine/data/DescribedType.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/OperationRegistry.h"

namespace Kestrel::Engine {

// The component and data asset types scene files may name, each by its
// class name (ClassName): renaming a class renames it in every scene file.
// Each subsystem registers its own in one free function:
//   void RegisterBoardComponents(Engine::ComponentTypeRegistry& registry) {
//       registry.Register<ExitTile>();
//       registry.RegisterAsset<Event>();
//   }
// Registering also makes the type's operations callable by name
// (OperationRegistry::Global()).
class ComponentTypeRegistry {
public:
    template <class T>
    const DescribedType& Register() {
        static_assert(std::is_base_of_v<Component, T>, "Register takes component types; use RegisterAsset");
        DescribedType type = Describe<T>(std::string(ClassName<T>()), DescribedType::Kind::Component);
        type.createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return Add(std::move(type));
    }

    template <class T>
    const DescribedType& RegisterAsset() {
        static_assert(std::is_base_of_v<DataAsset, T>, "RegisterAsset takes data asset types");
        DescribedType type = Describe<T>(std::string(ClassName<T>()), DescribedType::Kind::Asset);
        type.createAsset = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
        return Add(std::move(type));
    }

    const DescribedType* Find(std::string_view name) const;
    const DescribedType* Find(std::type_index type) const;
    // The registered type of the object's own (most derived) type.
    const DescribedType* TypeOf(const Object& object) const;
    // The registered name, or the class name of a type never registered.
    std::string NameOf(std::type_index type) const;
    std::size_t Count() const { return _byName.size(); }
    // Every registered type, in name order (tools that list them).
    std::vector<const DescribedType*> All() const {
        std::vector<const DescribedType*> all;
        for (const auto& [name, type] : _byName) all.push_back(type.get());
        return all;
    }

private:
    template <class T>
    static DescribedType Describe(std::string name, DescribedType::Kind kind) {
        TypeDescription<T> description;
        if constexpr (SelfDescribing<T>) T::Describe(description);
        DescribedType type{std::move(name), typeid(T), kind, {}, {}, {}, {}, {}};
        auto down = [](void* object) -> void* { return static_cast<T*>(static_cast<Object*>(object)); };
        for (const auto& field : description.Fields().Fields())
            type.fields.Add(
                field.name,
                [down, accept = field.accept](void* object, FieldVisitor& visitor) { accept(down(object), visitor); },
                field.readOnly);
        for (const auto& injection : description.Injections())
            type.injections.push_back(
                [down, injection](void* object, InjectionSource& source) { return injection(down(object), source); });
        for (const auto& operation : description.Operations()) {
            type.operations.push_back(operation.name);
            if constexpr (std::is_base_of_v<Component, T>)
                OperationRegistry::Global().Add(
                    typeid(T), operation.name,
                    [call = operation.call](Component& component) { call(static_cast<T*>(&component)); });
        }
        return type;
    }

    const DescribedType& Add(DescribedType type);

    std::map<std::string, std::unique_ptr<DescribedType>, std::less<>> _byName;
    std::map<std::type_index, const DescribedType*> _byType;
};

}  // namespace Kestrel::Engine
