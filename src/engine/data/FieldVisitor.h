#pragma once

// The one walk over serialized values that loading, writing back and tools
// share. A field's value is handed to a visitor either directly (plain value
// kinds) or through one of the small access interfaces below (enums, lists,
// described structs, references), so a visitor never needs to know the
// concrete C++ types behind a field.

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>

namespace Kestrel::Engine {

struct Vec2;
struct Vec2i;
struct Vec3;
struct Vec3i;
struct Quat;
struct Rgba;
class FloatCurve;
class BoundEvent;
class FieldList;
class Object;

class EnumAccess {
public:
    virtual std::size_t Count() const = 0;
    virtual std::string_view NameAt(std::size_t index) const = 0;
    // Index of the current value among the names; -1 when it has no name.
    virtual int CurrentIndex() const = 0;
    virtual void SetIndex(std::size_t index) = 0;

protected:
    ~EnumAccess() = default;
};

class FieldVisitor;

class ListAccess {
public:
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    virtual void VisitElement(std::size_t index, FieldVisitor& visitor) = 0;

protected:
    ~ListAccess() = default;
};

// A reference to a scene node, a component (both by local id in files) or a
// data asset (by path).
class ReferenceAccess {
public:
    enum class Kind { Node, Component, Asset };

    virtual Kind GetKind() const = 0;
    // The type a target must have (for messages and asset loading).
    virtual std::type_index TargetType() const = 0;
    virtual Object* Get() const = 0;
    // Answers false, leaving the reference as it was, when the target has
    // the wrong type. nullptr clears the reference.
    virtual bool Set(Object* target) = 0;

protected:
    ~ReferenceAccess() = default;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Value(Vec2& value) = 0;
    virtual void Value(Vec2i& value) = 0;
    virtual void Value(Vec3& value) = 0;
    virtual void Value(Vec3i& value) = 0;
    virtual void Value(Quat& value) = 0;
    virtual void Value(Rgba& value) = 0;
    virtual void Value(FloatCurve& value) = 0;
    virtual void Value(BoundEvent& value) = 0;
    virtual void Enum(EnumAccess& value) = 0;
    virtual void List(ListAccess& value) = 0;
    // A described struct: its fields, applied to the object.
    virtual void Struct(const FieldList& fields, void* object) = 0;
    virtual void Reference(ReferenceAccess& value) = 0;
};

}  // namespace Kestrel::Engine
