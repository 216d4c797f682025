#pragma once

// Writes described fields as JSON, in declaration order.

#include "engine/data/FieldList.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Json.h"
#include "engine/data/ReferenceResolver.h"

namespace Kestrel::Engine {

// The JSON of described fields, in declaration order: what JsonFieldReader
// reads back to the same values.
class JsonFieldWriter final : private FieldVisitor {
public:
    explicit JsonFieldWriter(ReferenceNamer& namer) : _namer(namer) {}

    // An object of every field's value.
    Json WriteFields(const FieldList& fields, void* object);
    Json WriteField(const FieldList::Field& field, void* object);

    // A float as the shortest decimal that reads back to it.
    static Json Number(float value);

private:
    void Value(bool& value) override { _out = value; }
    void Value(int& value) override { _out = value; }
    void Value(float& value) override { _out = Number(value); }
    void Value(std::string& value) override { _out = value; }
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

    ReferenceNamer& _namer;
    Json _out;
};

}  // namespace Kestrel::Engine
