/*
 * Chooses at compile time how a field reaches a visitor. AcceptValue forwards to the ValueAccess
 * specialization for the type: plain values go straight to the visitor, while enums, lists and
 * references are wrapped in an Access object that reads and writes the field in place. List
 * elements come back through AcceptValue, so nested types need no extra code. Each Access lives on
 * the stack of Accept and holds a reference to the field, so a visitor must not keep it after its
 * call returns.
 */
#pragma once

// Hands a value of any supported field type to a FieldVisitor. Supported:
// bool, int, float, std::string, named enums (EnumNames.h), Vec2, Vec2i, Vec3,
// Vec3i, Quat, Rgba, FloatCurve, BoundEvent, std::vector of any of these,
// structs with `static void Describe(StructDescription<S>&)`,
// Handle<SceneNode>, Handle<C> for components, and Handle<A> or A* for data
// assets. A referenced type must be complete where its field is declared:
// define Describe in the .cpp when the header only forward-declares it.

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldList.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {

class Component;
class SceneNode;

template <class S>
class StructDescription;

// The fields of a described struct, built once from its Describe.
template <class S>
const FieldList& StructFields();

// StructDescription is only declared here; naming a reference to it is enough for this test.
template <class S>
concept DescribedStruct = std::is_class_v<S> && requires(StructDescription<S>& description) {
    { S::Describe(description) };
};

// Left undefined, so a field of an unsupported type fails to compile instead of being skipped.
template <class V>
struct ValueAccess;

template <class V>
void AcceptValue(V& value, FieldVisitor& visitor) {
    ValueAccess<V>::Accept(value, visitor);
}

// The visitor's own Value overloads decide which types count as plain.
template <class V>
concept PlainFieldValue = requires(V& value, FieldVisitor& visitor) { visitor.Value(value); };

template <class V>
    requires PlainFieldValue<V>
struct ValueAccess<V> {
    static void Accept(V& value, FieldVisitor& visitor) { visitor.Value(value); }
};

template <NamedEnum E>
struct ValueAccess<E> {
    class Access final : public EnumAccess {
    public:
        explicit Access(E& value) : _value(value) {}
        std::size_t Count() const override { return EnumNames<E>::values.size(); }
        std::string_view NameAt(std::size_t index) const override { return EnumNames<E>::values[index].second; }
        // Answers the position in the names table, not the enum's numeric value, and -1 when the
        // current value has no entry.
        int CurrentIndex() const override {
            for (std::size_t i = 0; i < Count(); ++i)
                if (EnumNames<E>::values[i].first == _value) return static_cast<int>(i);
            return -1;
        }
        // The index isn't checked; it must be below Count(), so the -1 of CurrentIndex must not be
        // passed back.
        void SetIndex(std::size_t index) override { _value = EnumNames<E>::values[index].first; }

    private:
        E& _value;
    };

    static void Accept(E& value, FieldVisitor& visitor) {
        Access access(value);
        visitor.Enum(access);
    }
};

template <class X>
struct ValueAccess<std::vector<X>> {
    class Access final : public ListAccess {
    public:
        explicit Access(std::vector<X>& list) : _list(list) {}
        std::size_t Size() const override { return _list.size(); }
        // Growing appends value-initialized elements and shrinking drops the last ones. Growth may
        // move the storage, so references to elements taken earlier can't be used afterwards.
        void Resize(std::size_t size) override { _list.resize(size); }
        // The index must be below Size(); call Resize first when filling a longer list.
        void VisitElement(std::size_t index, FieldVisitor& visitor) override { AcceptValue(_list[index], visitor); }

    private:
        std::vector<X>& _list;
    };

    static void Accept(std::vector<X>& list, FieldVisitor& visitor) {
        Access access(list);
        visitor.List(access);
    }
};

// Without the exclusion, a described type that the visitor also takes as a plain value would match
// two specializations, and the choice would be ambiguous.
template <DescribedStruct S>
    requires(!PlainFieldValue<S>)
struct ValueAccess<S> {
    static void Accept(S& value, FieldVisitor& visitor) { visitor.Struct(StructFields<S>(), &value); }
};

// Anything that is neither the scene node type nor derived from DataAsset counts as a component.
// The const is stripped first, so a handle to a const node is still a Node.
template <class T>
constexpr ReferenceAccess::Kind ReferenceKindOf() {
    if constexpr (std::is_same_v<std::remove_const_t<T>, SceneNode>)
        return ReferenceAccess::Kind::Node;
    else if constexpr (std::is_base_of_v<DataAsset, T>)
        return ReferenceAccess::Kind::Asset;
    else
        return ReferenceAccess::Kind::Component;
}

template <class T>
struct ValueAccess<Handle<T>> {
    static_assert(std::is_base_of_v<Object, T>, "a Handle field must refer to a scene node, component or data asset");

    class Access final : public ReferenceAccess {
    public:
        explicit Access(Handle<T>& handle) : _handle(handle) {}
        Kind GetKind() const override { return ReferenceKindOf<T>(); }
        std::type_index TargetType() const override { return typeid(T); }
        // The interface deals in non-const Object pointers, so a handle to a const type has its
        // const cast away here.
        Object* Get() const override { return const_cast<std::remove_const_t<T>*>(_handle.Get()); }
        // Null clears the handle and counts as success. A target of the wrong type answers false
        // and leaves the old reference in place.
        bool Set(Object* target) override {
            if (!target) {
                _handle.Reset();
                return true;
            }
            // Checks the object's run-time type, so an object of a class derived from T is
            // accepted too.
            auto* typed = dynamic_cast<T*>(target);
            if (!typed) return false;
            _handle = Handle<T>(typed);
            return true;
        }

    private:
        Handle<T>& _handle;
    };

    static void Accept(Handle<T>& handle, FieldVisitor& visitor) {
        Access access(handle);
        visitor.Reference(access);
    }
};

template <class A>
struct ValueAccess<A*> {
    static_assert(std::is_base_of_v<DataAsset, A>,
                  "a raw pointer field must point to a data asset; use Handle<T> for nodes and components");

    class Access final : public ReferenceAccess {
    public:
        // Binds to the pointer field itself, so that Set changes the field and not a copy of it.
        explicit Access(A*& pointer) : _pointer(pointer) {}
        Kind GetKind() const override { return Kind::Asset; }
        std::type_index TargetType() const override { return typeid(A); }
        Object* Get() const override { return const_cast<std::remove_const_t<A>*>(_pointer); }
        // Follows the same rules as the Handle version. Only the address is stored, so the asset
        // must outlive every use of the field.
        bool Set(Object* target) override {
            if (!target) {
                _pointer = nullptr;
                return true;
            }
            auto* typed = dynamic_cast<A*>(target);
            if (!typed) return false;
            _pointer = typed;
            return true;
        }

    private:
        A*& _pointer;
    };

    static void Accept(A*& pointer, FieldVisitor& visitor) {
        Access access(pointer);
        visitor.Reference(access);
    }
};

}  // namespace Kestrel::Engine
