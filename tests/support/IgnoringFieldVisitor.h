#pragma once

// A field visitor that leaves every value alone: tests derive from it and
// override only the kinds of value they care about.

#include "engine/data/FieldVisitor.h"
#include "engine/math/FloatCurve.h"
#include "engine/scene/BoundEvent.h"

namespace Kestrel::Testing {

class IgnoringFieldVisitor : public Engine::FieldVisitor {
public:
    void Value(bool&) override {}
    void Value(int&) override {}
    void Value(float&) override {}
    void Value(std::string&) override {}
    void Value(Engine::Vec2&) override {}
    void Value(Engine::Vec2i&) override {}
    void Value(Engine::Vec3&) override {}
    void Value(Engine::Vec3i&) override {}
    void Value(Engine::Quat&) override {}
    void Value(Engine::Rgba&) override {}
    void Value(Engine::FloatCurve&) override {}
    void Value(Engine::BoundEvent&) override {}
    void Enum(Engine::EnumAccess&) override {}
    void List(Engine::ListAccess&) override {}
    void Struct(const Engine::FieldList&, void*) override {}
    void Reference(Engine::ReferenceAccess&) override {}
};

}  // namespace Kestrel::Testing
