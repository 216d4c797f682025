#pragma once

// Sets described fields from their JSON, reporting where a value is wrong.

#include <array>
#include <string_view>

#include "engine/data/FieldList.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Json.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/JsonTree.h"
#include "engine/data/ReferenceResolver.h"
#include "engine/data/ValueAccess.h"

namespace Kestrel::Engine {

class ComponentTypeRegistry;

// Sets described fields from their JSON; a value of the wrong shape throws
// DataError at its pointer. Fields the JSON leaves out keep their defaults.
class JsonFieldReader final : private FieldVisitor {
public:
    JsonFieldReader(const ComponentTypeRegistry& types, ReferenceResolver& resolver)
        : _types(types), _resolver(resolver) {}

    // fields: the type's fields; json must be an object of field name to
    // value. typeName names the type in messages.
    void ReadFields(const FieldList& fields, void* object, JsonTree::Value json, const JsonPointer& where,
                    std::string_view typeName);
    // One value of any field type.
    template <class V>
    void Read(V& value, JsonTree::Value json, const JsonPointer& where) {
        At(json, where, [&] { AcceptValue(value, *this); });
    }

private:
    void Value(bool& value) override;
    void Value(int& value) override;
    void Value(float& value) override;
    void Value(std::string& value) override;
    void Value(Vec2& value) override;
    void Value(Vec2i& value) override;
    void Value(Vec3& value) override;
    void Value(Vec3i& value) override;
    void Value(Quat& value) override;
    void Value(Rgba& value) override;
    void Value(FloatCurve& value) override;
    void Value(BoundEvent& value) override;
    void Enum(EnumAccess& value) override;
    void List(ListAccess& value) override;
    void Struct(const FieldList& fields, void* object) override;
    void Reference(ReferenceAccess& value) override;

    // Visits a value with the reader looking at json (at where).
    template <class F>
    void At(const JsonTree::Value& json, const JsonPointer& where, F&& visit) {
        const JsonTree::Value* outerJson = _json;
        const JsonPointer* outerWhere = _where;
        _json = &json;
        _where = &where;
        visit();
        _json = outerJson;
        _where = outerWhere;
    }
    [[noreturn]] void Fail(const std::string& what) const;
    float Number(JsonTree::Value json, const JsonPointer& where) const;
    int Integer(JsonTree::Value json, const JsonPointer& where) const;
    // The numbers of a fixed-length array.
    template <std::size_t N>
    std::array<float, N> Floats() const;
    template <std::size_t N>
    std::array<int, N> Integers() const;
    std::string NameOf(const Object& object) const;

    const ComponentTypeRegistry& _types;
    ReferenceResolver& _resolver;
    const JsonTree::Value* _json = nullptr;
    const JsonPointer* _where = nullptr;
};

}  // namespace Kestrel::Engine
