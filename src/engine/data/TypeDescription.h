#pragma once

// How a component or data asset type declares what scene data may set and
// call, once, in a static member that loading, writing back, templates, tools
// and the dependency container all read:
//
//   static void Describe(Engine::TypeDescription<ExitTile>& type) {
//       type.Inherits<TileBase>();                      // base fields first
//       type.Field("color", &ExitTile::color);
//       type.Field("onVehicleExit", &ExitTile::onVehicleExit);
//       type.Operation("Shake", &ExitTile::Shake);      // bindable by name
//       type.Initializer(&ExitTile::Init);              // void Init(ExitHandler*)
//       type.Inject(&ExitTile::container);              // X* filled by the container
//   }
//
// Field value types: see ValueAccess.h.

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/data/CustomReadOnly.h"
#include "engine/data/FieldList.h"
#include "engine/data/InjectionSource.h"
#include "engine/data/StructDescription.h"
#include "engine/data/ValueAccess.h"

namespace Kestrel::Engine {

template <class T>
class TypeDescription;

template <class T>
concept SelfDescribing = requires(TypeDescription<T>& description) {
    { T::Describe(description) };
};

template <class T>
class TypeDescription {
public:
    // object: a T, passed as void*.
    using Call = std::function<void(void* object)>;
    struct NamedOperation {
        std::string name;
        Call call;
    };
    // Answers false when a collaborator was missing.
    using Injection = std::function<bool(void* object, InjectionSource& source)>;

    // Takes over the base's fields, operations and injections (base first).
    template <class Base>
        requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
    TypeDescription& Inherits() {
        TypeDescription<Base> base;
        if constexpr (SelfDescribing<Base>) Base::Describe(base);
        auto up = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        for (const auto& field : base.Fields().Fields())
            _fields.Add(field.name, [up, accept = field.accept](void* object, FieldVisitor& visitor) {
                accept(up(object), visitor);
            }, field.readOnly);
        for (const auto& operation : base.Operations())
            _operations.push_back({operation.name, [up, call = operation.call](void* object) { call(up(object)); }});
        for (const auto& injection : base.Injections())
            _injections.push_back([up, injection](void* object, InjectionSource& source) {
                return injection(up(object), source);
            });
        return *this;
    }

    template <class C, class V>
        requires std::is_base_of_v<C, T>
    TypeDescription& Field(std::string name, V C::*member) {
        AddField(std::move(name), member, false);
        return *this;
    }
    // A field that code or tooling fills; tools show it read-only.
    template <class C, class V>
        requires std::is_base_of_v<C, T>
    TypeDescription& Field(std::string name, V C::*member, ReadOnlyMarker) {
        AddField(std::move(name), member, true);
        return *this;
    }

    template <class C>
        requires std::is_base_of_v<C, T>
    TypeDescription& Operation(std::string name, void (C::*method)()) {
        _operations.push_back({std::move(name), [method](void* object) { (static_cast<T*>(object)->*method)(); }});
        return *this;
    }

    // The initialise method marked for injection: every parameter a pointer
    // to a registered type, passed in parameter order.
    template <class C, class... Args>
        requires std::is_base_of_v<C, T>
    TypeDescription& Initializer(void (C::*method)(Args*...)) {
        _injections.push_back([method](void* object, InjectionSource& source) {
            return CallWithCollaborators<Args...>(*static_cast<T*>(object), method, source);
        });
        return *this;
    }

    // A pointer field marked for injection.
    template <class C, class X>
        requires std::is_base_of_v<C, T>
    TypeDescription& Inject(X* C::*member) {
        _injections.push_back([member](void* object, InjectionSource& source) {
            void* found = source.Resolve(typeid(X));
            if (!found) return false;
            static_cast<T*>(object)->*member = static_cast<X*>(found);
            return true;
        });
        return *this;
    }

    const FieldList& Fields() const { return _fields; }
    const std::vector<NamedOperation>& Operations() const { return _operations; }
    const std::vector<Injection>& Injections() const { return _injections; }

private:
    template <class C, class V>
    void AddField(std::string name, V C::*member, bool readOnly) {
        _fields.Add(std::move(name), [member](void* object, FieldVisitor& visitor) {
            AcceptValue(static_cast<T*>(object)->*member, visitor);
        }, readOnly);
    }

    template <class... Args, class C>
    static bool CallWithCollaborators(T& object, void (C::*method)(Args*...), InjectionSource& source) {
        // A braced list resolves the collaborators left to right.
        std::tuple<Args*...> collaborators{static_cast<Args*>(source.Resolve(typeid(Args)))...};
        bool complete = std::apply([](auto*... c) { return ((c != nullptr) && ... && true); }, collaborators);
        if (!complete) return false;
        std::apply([&](auto*... c) { (object.*method)(c...); }, collaborators);
        return true;
    }

    FieldList _fields;
    std::vector<NamedOperation> _operations;
    std::vector<Injection> _injections;
};

}  // namespace Kestrel::Engine
