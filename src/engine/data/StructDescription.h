#pragma once

// How a plain struct declares the fields it serializes.

#include <string>
#include <type_traits>

#include "engine/data/CustomReadOnly.h"
#include "engine/data/FieldList.h"
#include "engine/data/ValueAccess.h"

namespace Kestrel::Engine {

// What a plain struct serializes, declared once in
//   static void Describe(Engine::StructDescription<S>& type) { type.Field("x", &S::x); ... }
template <class S>
class StructDescription {
public:
    template <class C, class V>
        requires std::is_base_of_v<C, S>
    StructDescription& Field(std::string name, V C::*member) {
        _fields.Add(std::move(name), [member](void* object, FieldVisitor& visitor) {
            AcceptValue(static_cast<S*>(object)->*member, visitor);
        });
        return *this;
    }
    // A field that code or tooling fills; tools show it read-only.
    template <class C, class V>
        requires std::is_base_of_v<C, S>
    StructDescription& Field(std::string name, V C::*member, ReadOnlyMarker) {
        _fields.Add(std::move(name), [member](void* object, FieldVisitor& visitor) {
            AcceptValue(static_cast<S*>(object)->*member, visitor);
        }, true);
        return *this;
    }

    const FieldList& Fields() const { return _fields; }

private:
    FieldList _fields;
};

template <class S>
const FieldList& StructFields() {
    static const FieldList fields = [] {
        StructDescription<S> description;
        S::Describe(description);
        return description.Fields();
    }();
    return fields;
}

}  // namespace Kestrel::Engine
