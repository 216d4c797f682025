/*
 * Turns described fields into JSON that JsonFieldReader accepts. WriteFields calls WriteField for
 * each field, which has the field visit the writer; the override for its type leaves its result in
 * _out, and WriteField takes it from there. Structs and lists re-enter the same path, so _out
 * holds one value at a time and containers are built in locals. Object references become JSON
 * through the namer.
 */
#include "engine/data/JsonFieldWriter.h"

#include <charconv>
#include <cmath>

#include "engine/math/FloatCurve.h"
#include "engine/math/Quat.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3i.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

namespace {

// Euler angles as an author would type them: 1e-4 degree steps, [0, 360).
double Degrees(float angle) {
    // Works in double so that the result prints with few digits: 0.1f widens to 0.10000000149 and
    // becomes 0.1.
    double rounded = std::round(static_cast<double>(angle) * 10000.0) / 10000.0;
    // Rounding can reach the full turn: 359.99997 becomes 360.0 and is written as 0.
    if (rounded >= 360.0) rounded -= 360.0;
    return rounded == 0.0 ? 0.0 : rounded;  // no -0
}

}  // namespace

Json JsonFieldWriter::Number(float value) {
    // Whole values are written without a fraction, 2.0f as 2. The bound keeps the cast well within
    // long long.
    if (std::trunc(value) == value && std::fabs(value) < 1e9f) return static_cast<long long>(value);
    char text[32];
    // Widening 0.1f directly would write 0.10000000149011612. The shortest float text, "0.1", is
    // parsed as a double instead, which prints as 0.1. to_chars adds no terminator, so written.ptr
    // marks the end.
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

Json JsonFieldWriter::WriteFields(const FieldList& fields, void* object) {
    Json out = Json::object();
    for (const auto& field : fields.Fields()) out[field.name] = WriteField(field, object);
    return out;
}

Json JsonFieldWriter::WriteField(const FieldList::Field& field, void* object) {
    // Sets the caller's pending result aside and restores it below, so a nested call leaves _out
    // as it found it. A visit that writes nothing yields null.
    Json outer = std::move(_out);
    _out = Json();
    field.accept(object, *this);
    Json value = std::move(_out);
    _out = std::move(outer);
    return value;
}

void JsonFieldWriter::Value(Vec2& value) { _out = Json::array({Number(value.x), Number(value.y)}); }

void JsonFieldWriter::Value(Vec2i& value) { _out = Json::array({value.x, value.y}); }

void JsonFieldWriter::Value(Vec3& value) { _out = Json::array({Number(value.x), Number(value.y), Number(value.z)}); }

void JsonFieldWriter::Value(Vec3i& value) { _out = Json::array({value.x, value.y, value.z}); }

void JsonFieldWriter::Value(Quat& value) {
    Vec3 euler = value.ToEuler();
    _out = Json::array({Degrees(euler.x), Degrees(euler.y), Degrees(euler.z)});
}

void JsonFieldWriter::Value(Rgba& value) {
    _out = Json::array({Number(value.r), Number(value.g), Number(value.b), Number(value.a)});
}

void JsonFieldWriter::Value(FloatCurve& value) {
    Json keys = Json::array();
    for (const auto& key : value.Keys()) {
        Json out = {{"time", Number(key.time)}, {"value", Number(key.value)}};
        // Zero tangents are left out to keep keys short; the reader treats both as optional.
        if (key.inTangent != 0) out["inTangent"] = Number(key.inTangent);
        if (key.outTangent != 0) out["outTangent"] = Number(key.outTangent);
        keys.push_back(std::move(out));
    }
    _out = std::move(keys);
}

void JsonFieldWriter::Value(BoundEvent& value) {
    Json bindings = Json::array();
    for (const auto& binding : value.Bindings()) {
        Component* target = binding.target.Get();
        // A binding whose target is gone is dropped, since the reader refuses one without a
        // target. The file may thus hold fewer bindings than the event.
        if (!target) continue;
        bindings.push_back(
            {{"target", _namer.Name(*target, ReferenceAccess::Kind::Component)}, {"operation", binding.operation}});
    }
    _out = std::move(bindings);
}

void JsonFieldWriter::Enum(EnumAccess& value) {
    int index = value.CurrentIndex();
    if (index < 0) {
        // Files hold names only; a value without one reads back as null's fault.
        _out = Json();
        return;
    }
    _out = std::string(value.NameAt(static_cast<std::size_t>(index)));
}

void JsonFieldWriter::List(ListAccess& value) {
    Json list = Json::array();
    for (std::size_t i = 0; i < value.Size(); ++i) {
        // The previous element was moved out, so each visit starts from null. An inner list may
        // overwrite _out freely because this one grows in a local.
        _out = Json();
        value.VisitElement(i, *this);
        list.push_back(std::move(_out));
    }
    _out = std::move(list);
}

void JsonFieldWriter::Struct(const FieldList& fields, void* object) { _out = WriteFields(fields, object); }

void JsonFieldWriter::Reference(ReferenceAccess& value) {
    Object* target = value.Get();
    // An unset reference is written as null, which the reader turns back into an empty one.
    _out = target ? _namer.Name(*target, value.GetKind()) : Json();
}

}  // namespace Kestrel::Engine
