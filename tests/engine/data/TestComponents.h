/*
 * Supplies sample components, an asset, a nested struct and an enum whose data can be listed,
 * visited and registered by name. Each class has a static Describe that pairs a field or operation
 * name with a member pointer, and RegisterTestComponents passes the components and the asset to a
 * registry. Everything builds on Labelled and holds the other types as values, lists, handles and
 * a pointer, so one object leads to the whole set.
 */
#pragma once

// Small component and asset types that exercise every kind of scene data.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/FloatCurve.h"
#include "engine/math/Quat.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3i.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::DataTesting {

enum class Paint { Red, Green, Blue };

}  // namespace Kestrel::DataTesting

// The specialization must stand in a namespace that encloses the primary template, so DataTesting
// is closed around it. It also comes before the classes that use Paint, because a specialization
// has to be declared before its first use.
template <>
struct Kestrel::Engine::EnumNames<Kestrel::DataTesting::Paint> {
    using Paint = Kestrel::DataTesting::Paint;
    // The size must follow the enum: a number larger than the list leaves pairs with an empty name
    // at the end, a smaller one does not compile. Blue stays last because the visiting test picks
    // the last index and expects Blue.
    static constexpr std::array<std::pair<Paint, std::string_view>, 3> values{
        {{Paint::Red, "Red"}, {Paint::Green, "Green"}, {Paint::Blue, "Blue"}}};
};

namespace Kestrel::DataTesting {

// Remains an aggregate, so a test can write Tuning{2.5f, {7, 7}} and compare whole values with the
// defaulted equality.
struct Tuning {
    float speed = 1;
    std::vector<int> steps;

    static void Describe(Engine::StructDescription<Tuning>& type) {
        type.Field("speed", &Tuning::speed);
        type.Field("steps", &Tuning::steps);
    }
    friend bool operator==(const Tuning&, const Tuning&) = default;
};

class Palette : public Engine::DataAsset {
public:
    std::vector<Engine::Rgba> colors;
    Paint favourite = Paint::Red;

    static void Describe(Engine::TypeDescription<Palette>& type) {
        type.Field("colors", &Palette::colors);
        type.Field("favourite", &Palette::favourite);
    }
};

class Counter : public Engine::Component {
public:
    int count = 0;
    void Bump() { ++count; }

    static void Describe(Engine::TypeDescription<Counter>& type) {
        type.Field("count", &Counter::count);
        type.Operation("Bump", &Counter::Bump);
    }
};

class Labelled : public Engine::Component {
public:
    // Starts non-empty so that a call to Clear makes a visible change, from "none" to "".
    std::string label = "none";
    void Clear() { label.clear(); }

    static void Describe(Engine::TypeDescription<Labelled>& type) {
        type.Field("label", &Labelled::label);
        type.Operation("Clear", &Labelled::Clear);
    }
};

// Every value kind in one component, with a private field and a base.
class Everything : public Labelled {
public:
    // This and the next three defaults differ from what the stamping visitor writes (true, 7, 2.5
    // and Blue), so a field it skipped would show.
    bool flag = false;
    int number = 0;
    float ratio = 0.5f;
    Paint paint = Paint::Green;
    Engine::Vec2 v2{};
    Engine::Vec2i v2i{};
    Engine::Vec3 v3{};
    Engine::Vec3i v3i{};
    Engine::Quat rotation{};
    Engine::Rgba tint = Engine::Rgba::White();
    Engine::FloatCurve curve;
    std::vector<std::string> words;
    std::vector<Paint> paints;
    Tuning tuning;
    std::vector<Tuning> tunings;
    Engine::Handle<Engine::SceneNode> node;
    Engine::Handle<Counter> counter;
    std::vector<Engine::Handle<Counter>> counters;
    Engine::Handle<Palette> palette;
    Palette* rawPalette = nullptr;
    Engine::BoundEvent onPoke;

    const std::string& Secret() const { return _secret; }

    static void Describe(Engine::TypeDescription<Everything>& type) {
        // Brings in label ahead of the fields below and makes Clear callable on an Everything. The
        // Field calls that follow fix the order a test compares name by name, so a new field needs
        // its place there too.
        type.Inherits<Labelled>();
        type.Field("flag", &Everything::flag);
        type.Field("number", &Everything::number);
        type.Field("ratio", &Everything::ratio);
        type.Field("paint", &Everything::paint);
        type.Field("v2", &Everything::v2);
        type.Field("v2i", &Everything::v2i);
        type.Field("v3", &Everything::v3);
        type.Field("v3i", &Everything::v3i);
        type.Field("rotation", &Everything::rotation);
        type.Field("tint", &Everything::tint);
        type.Field("curve", &Everything::curve);
        type.Field("words", &Everything::words);
        type.Field("paints", &Everything::paints);
        type.Field("tuning", &Everything::tuning);
        type.Field("tunings", &Everything::tunings);
        type.Field("node", &Everything::node);
        type.Field("counter", &Everything::counter);
        type.Field("counters", &Everything::counters);
        type.Field("palette", &Everything::palette);
        type.Field("rawPalette", &Everything::rawPalette);
        type.Field("onPoke", &Everything::onPoke);
        // Naming the private member is allowed here because Describe belongs to the class; the
        // resulting pointer then works for code that has no access.
        type.Field("_secret", &Everything::_secret);
    }

private:
    std::string _secret = "hidden";
};

inline void RegisterTestComponents(Engine::ComponentTypeRegistry& registry) {
    registry.Register<Counter>();
    registry.Register<Labelled>();
    registry.Register<Everything>();
    // Palette is a DataAsset and not a Component, hence the separate call.
    registry.RegisterAsset<Palette>();
}

}  // namespace Kestrel::DataTesting
