/*
 * Fills an object's described fields from a parsed JSON tree. ReadFields looks up a description
 * for each JSON key and has the field visit the reader, which calls back into the Value, Enum,
 * List, Struct or Reference override for that field's type. The overrides take their input from
 * _json and _where, which At points at the current value for the length of one visit and then puts
 * back, so structs and lists nest by recursion. Wrong shapes, unknown names and numbers out of
 * range throw DataError with the pointer of the offending value. References and event targets are
 * turned into objects by the resolver.
 */
#include "engine/data/JsonFieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonExcerpt.h"
#include "engine/data/UnknownKeys.h"
#include "engine/math/FloatCurve.h"
#include "engine/math/Quat.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3i.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/OperationRegistry.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

namespace {

std::string Quoted(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

}  // namespace

// Driven by the keys in the JSON, not by the field list, so fields are set in file order and a
// field without a key is never touched. A throw part way leaves the fields before it already set.
// `object` must be of the type that `fields` describes, since it is passed on as a bare pointer.
void JsonFieldReader::ReadFields(const FieldList& fields, void* object, JsonTree::Value json,
                                 const JsonPointer& where, std::string_view typeName) {
    if (!json.IsObject()) throw DataError(where.Text(), "expected an object of fields");
    for (JsonTree::Value value : json) {
        const std::string_view name = value.Key();
        const FieldList::Field* field = fields.Find(name);
        if (!field) {
            std::string what = "no field " + Quoted(name);
            // Nested structs come here with an empty type name; their message relies on the
            // pointer alone.
            if (!typeName.empty()) what += " in " + std::string(typeName);
            throw DataError((where / name).Text(), what);
        }
        // The child pointer is a temporary that refers to `where`; it lives until At returns,
        // which covers the whole visit, nested ones included.
        At(value, where / name, [&] { field->accept(object, *this); });
    }
}

// Reports at the value being visited, so it may be called only during a visit, while _where is
// set. Code that looks at a part of that value throws with its own pointer instead.
void JsonFieldReader::Fail(const std::string& what) const { throw DataError(_where->Text(), what); }

float JsonFieldReader::Number(JsonTree::Value json, const JsonPointer& where) const {
    if (!json.IsNumber()) throw DataError(where.Text(), "expected a number");
    double value = json.Number();
    // The largest float is written as 3.4028235e38, a little above it; what
    // rounds to it is still in range.
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr double kRoundsToLargest = kLargest + 1.0141204801825835e31;  // half a step above
    // Exactly half a step above the largest float would round up to infinity, hence >= and not >.
    // 3.4028235e38 passes; 3.4028236e38 is refused.
    if (!std::isfinite(value) || std::fabs(value) >= kRoundsToLargest)
        throw DataError(where.Text(), "number out of range");
    // What is left above the largest float is pulled down to it, keeping the sign, so the cast
    // below never gets a value outside float's range.
    if (std::fabs(value) > kLargest) value = std::copysign(kLargest, value);
    return static_cast<float>(value);
}

// Signed and unsigned kinds are checked apart, each in its own 64-bit type, before narrowing:
// 2147483647 is accepted and 2147483648 refused. A number of floating-point kind is refused even
// when it is whole.
int JsonFieldReader::Integer(JsonTree::Value json, const JsonPointer& where) const {
    if (json.Kind() == Json::value_t::number_unsigned) {
        if (json.Unsigned() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            throw DataError(where.Text(), "integer out of range");
        return static_cast<int>(json.Unsigned());
    }
    if (json.Kind() != Json::value_t::number_integer) throw DataError(where.Text(), "expected an integer");
    std::int64_t value = json.Integer();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw DataError(where.Text(), "integer out of range");
    return static_cast<int>(value);
}

template <std::size_t N>
std::array<float, N> JsonFieldReader::Floats() const {
    // The exact length is checked first, which keeps out[i] below in bounds.
    if (!_json->IsArray() || _json->Size() != N) Fail("expected an array of " + std::to_string(N) + " numbers");
    std::array<float, N> out{};
    std::size_t i = 0;
    for (JsonTree::Value number : *_json) {
        // Elements are read directly, without At, so the element's pointer is passed along; a bad
        // second number is reported at ".../1".
        out[i] = Number(number, *_where / i);
        ++i;
    }
    return out;
}

template <std::size_t N>
std::array<int, N> JsonFieldReader::Integers() const {
    if (!_json->IsArray() || _json->Size() != N) Fail("expected an array of " + std::to_string(N) + " integers");
    std::array<int, N> out{};
    std::size_t i = 0;
    for (JsonTree::Value number : *_json) {
        out[i] = Integer(number, *_where / i);
        ++i;
    }
    return out;
}

void JsonFieldReader::Value(bool& value) {
    if (!_json->IsBoolean()) Fail("expected true or false");
    value = _json->Boolean();
}

void JsonFieldReader::Value(int& value) { value = Integer(*_json, *_where); }

void JsonFieldReader::Value(float& value) { value = Number(*_json, *_where); }

void JsonFieldReader::Value(std::string& value) {
    if (!_json->IsString()) Fail("expected a string");
    value = std::string(_json->String());
}

void JsonFieldReader::Value(Vec2& value) {
    auto n = Floats<2>();
    value = {n[0], n[1]};
}

void JsonFieldReader::Value(Vec2i& value) {
    auto n = Integers<2>();
    value = {n[0], n[1]};
}

void JsonFieldReader::Value(Vec3& value) {
    auto n = Floats<3>();
    value = {n[0], n[1], n[2]};
}

void JsonFieldReader::Value(Vec3i& value) {
    auto n = Integers<3>();
    value = {n[0], n[1], n[2]};
}

// The file holds three Euler angles, not the four quaternion components; JsonFieldWriter writes
// them in degrees.
void JsonFieldReader::Value(Quat& value) {
    auto n = Floats<3>();
    value = Quat::Euler(n[0], n[1], n[2]);
}

void JsonFieldReader::Value(Rgba& value) {
    auto n = Floats<4>();
    value = {n[0], n[1], n[2], n[3]};
}

// Keys are gathered in a local list and handed over at the end, so a bad key throws before the
// curve is changed.
void JsonFieldReader::Value(FloatCurve& value) {
    if (!_json->IsArray()) Fail("expected an array of keys");
    std::vector<FloatCurve::Key> keys;
    std::size_t i = 0;
    for (JsonTree::Value key : *_json) {
        JsonPointer where = *_where / i++;
        if (!key.IsObject()) throw DataError(where.Text(), "expected a key object");
        RejectUnknownKeys(key, where, {"time", "value", "inTangent", "outTangent"});
        FloatCurve::Key parsed;
        bool hasTime = false;
        bool hasValue = false;
        for (JsonTree::Value number : key) {
            const std::string_view name = number.Key();
            if (name == "time") {
                parsed.time = Number(number, where / name);
                hasTime = true;
            } else if (name == "value") {
                parsed.value = Number(number, where / name);
                hasValue = true;
            } else if (name == "inTangent") {
                // The tangents are optional: one that is left out keeps the value a new Key starts
                // with.
                parsed.inTangent = Number(number, where / name);
            } else {
                // Only outTangent can reach this branch, as RejectUnknownKeys has already refused
                // other names.
                parsed.outTangent = Number(number, where / name);
            }
        }
        if (!hasTime || !hasValue) throw DataError(where.Text(), "a key needs a time and a value");
        keys.push_back(parsed);
    }
    value.SetKeys(std::move(keys));
}

// As with curves, the event's bindings are replaced only once every entry has been checked.
void JsonFieldReader::Value(BoundEvent& value) {
    if (!_json->IsArray()) Fail("expected an array of bindings");
    std::vector<BoundEvent::Binding> bindings;
    std::size_t i = 0;
    for (JsonTree::Value binding : *_json) {
        JsonPointer where = *_where / i++;
        if (!binding.IsObject()) throw DataError(where.Text(), "expected a binding object");
        RejectUnknownKeys(binding, where, {"target", "operation"});
        const auto targetJson = binding.Find("target");
        if (!targetJson || targetJson->IsNull()) throw DataError(where.Text(), "a binding needs a target");
        const auto operationJson = binding.Find("operation");
        if (!operationJson || !operationJson->IsString())
            throw DataError(where.Text(), "a binding needs an operation name");
        Object* object = _resolver.Resolve(*targetJson, ReferenceAccess::Kind::Component, where / "target");
        // The cast gives null both for a null object and for one that is not a component, so one
        // check covers the two.
        auto* target = dynamic_cast<Component*>(object);
        if (!target) throw DataError((where / "target").Text(), "a binding target must be a component");
        std::string operation(operationJson->String());
        // The operation is looked up on the resolved target, so a misspelt name fails while
        // loading, at the binding's own pointer.
        if (!OperationRegistry::Global().Find(*target, operation))
            throw DataError((where / "operation").Text(),
                            NameOf(*target) + " has no bindable operation " + Quoted(operation));
        bindings.push_back({Handle<Component>(target), std::move(operation)});
    }
    value.Bindings() = std::move(bindings);
}

void JsonFieldReader::Enum(EnumAccess& value) {
    if (!_json->IsString()) Fail("expected a name");
    const std::string_view name = _json->String();
    std::string names;
    for (std::size_t i = 0; i < value.Count(); ++i) {
        if (value.NameAt(i) == name) {
            value.SetIndex(i);
            return;
        }
        // Collected while searching, so that by the time no name has matched the list is complete
        // for the message, as in "expected one of A, B".
        names += (i ? ", " : "") + std::string(value.NameAt(i));
    }
    Fail("unknown name " + Quoted(name) + " (expected one of " + names + ")");
}

void JsonFieldReader::List(ListAccess& value) {
    if (!_json->IsArray()) Fail("expected an array");
    const JsonTree::Value array = *_json;
    const JsonPointer& where = *_where;
    // Sized before the visits so that each index has an element to read into. An empty array
    // leaves an empty list.
    value.Resize(array.Size());
    std::size_t i = 0;
    for (JsonTree::Value element : array) {
        // During the visit _json and _where stand for the element, so a list of lists or of
        // structs reads its own part and the outer position returns afterwards.
        At(element, where / i, [&] { value.VisitElement(i, *this); });
        ++i;
    }
}

void JsonFieldReader::Struct(const FieldList& fields, void* object) { ReadFields(fields, object, *_json, *_where, {}); }

void JsonFieldReader::Reference(ReferenceAccess& value) {
    // An explicit null clears the reference without asking the resolver.
    if (_json->IsNull()) {
        value.Set(nullptr);
        return;
    }
    Object* target = _resolver.Resolve(*_json, value.GetKind(), *_where);
    // Set refuses a target of the wrong type. The message quotes the reference as written, or a
    // short excerpt of it when it is not a string.
    if (!value.Set(target))
        Fail(Quoted(_json->IsString() ? std::string(_json->String()) : JsonExcerpt(_json->ToJson())) + " is a " +
             NameOf(*target) + ", not a " + _types.NameOf(value.TargetType()));
}

// Nodes get a fixed word; other objects are looked up in the registry by their dynamic type, so a
// derived component is named as itself and not as its base.
std::string JsonFieldReader::NameOf(const Object& object) const {
    if (dynamic_cast<const SceneNode*>(&object)) return "node";
    return _types.NameOf(typeid(object));
}

}  // namespace Kestrel::Engine
