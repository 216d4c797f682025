/*
 * Loads good content and checks the objects that come out of it. The fixture's constructor puts a
 * palette, a car template and one large scene into the in-memory files, and a test may add scenes
 * of its own before it calls Load. The tests then look nodes up by name or path and compare
 * fields, references, bindings, shared assets, template copies and created state. Many expected
 * values come straight from the JSON texts at the top, so a change there must be carried into the
 * tests.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/data/Template.h"
#include "engine/scene/Scene.h"

namespace Kestrel::DataTesting {
namespace {

using Engine::Quat;
using Engine::Rgba;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;
using Engine::Vec3i;

// Every color part is a fraction that a float holds exactly, so the tests can compare colors with
// plain equality.
constexpr const char* kPalette = R"({"format": 1, "asset": "Palette",
    "fields": {"colors": [[1, 0, 0, 1], [0, 0.5, 1, 0.25]], "favourite": "Blue"}})";

// A car: a counter, a component pointing inside the template, and a body.
constexpr const char* kCar = R"({"format": 1, "template": {
    "name": "Car", "id": "root", "position": [5, 0, 0],
    "components": [
        {"type": "Counter", "id": "counter", "fields": {"count": 1}},
        {"type": "Everything", "id": "self", "fields": {
            "counter": "counter", "node": "body", "rawPalette": "assets/palette.json",
            "onPoke": [{"target": "counter", "operation": "Bump"}]}}],
    "children": [{"name": "Body", "id": "body", "position": [0, 1, 0]}]}})";

// The first component refers to ids that appear only later in the text: "count" is the next
// component, and "target" and "second" are in the child. References can therefore be resolved only
// after those objects have been made. One counter is disabled and the other sits on an inactive
// node, which later tests rely on.
constexpr const char* kEverythingScene = R"({"format": 1, "nodes": [
    {"name": "Holder", "id": "holder", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [
        {"type": "Everything", "id": "all", "fields": {
            "label": "hello", "flag": true, "number": -7, "ratio": 0.25, "paint": "Blue",
            "v2": [1.5, -2], "v2i": [3, 4], "v3": [1, 2, 3], "v3i": [-1, 0, 1], "rotation": [0, 0, 90],
            "tint": [0.5, 0.25, 1, 1],
            "curve": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1, "inTangent": 0.5}],
            "words": ["a", "b"], "paints": ["Red", "Blue"],
            "tuning": {"speed": 3, "steps": [1, 2]},
            "tunings": [{"speed": 4}, {"steps": [5]}],
            "node": "target", "counter": "count", "counters": ["count", "second"],
            "palette": "assets/palette.json", "rawPalette": "assets/palette.json",
            "onPoke": [{"target": "count", "operation": "Bump"}, {"target": "all", "operation": "Clear"}],
            "_secret": "found"}},
        {"type": "Counter", "id": "count", "enabled": false, "fields": {"count": 10}}],
     "children": [{"name": "Target", "id": "target", "active": false,
                   "components": [{"type": "Counter", "id": "second"}]}]}]})";

class SceneLoaderTest : public ContentFixture {
protected:
    // Runs anew for each test, so files that one test adds are not seen by the next.
    SceneLoaderTest() {
        files["assets/palette.json"] = kPalette;
        files["templates/car.json"] = kCar;
        files["scenes/everything.json"] = kEverythingScene;
    }
};

TEST_F(SceneLoaderTest, EveryValueKindIsRead) {
    Engine::LogCapture log;
    ASSERT_TRUE(Load("scenes/everything.json"));
    // A good file must load without any message, not only without errors.
    EXPECT_TRUE(log.Entries().empty());

    auto* all = Find<Everything>("Holder");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->label, "hello");
    EXPECT_TRUE(all->flag);
    EXPECT_EQ(all->number, -7);
    EXPECT_EQ(all->ratio, 0.25f);
    EXPECT_EQ(all->paint, Paint::Blue);
    EXPECT_EQ(all->v2, (Vec2{1.5f, -2}));
    EXPECT_EQ(all->v2i, (Vec2i{3, 4}));
    EXPECT_EQ(all->v3, (Vec3{1, 2, 3}));
    EXPECT_EQ(all->v3i, (Vec3i{-1, 0, 1}));
    // Rotations are written as angles in degrees and kept as quaternions, so they are compared by
    // the angle between them, with room for rounding.
    EXPECT_LT(Quat::Angle(all->rotation, Quat::Euler(0, 0, 90)), 1e-3f);
    EXPECT_EQ(all->tint, (Rgba{0.5f, 0.25f, 1, 1}));
    ASSERT_EQ(all->curve.KeyCount(), 2);
    // The parts of a key are time, value, in tangent and out tangent. A tangent left out of the
    // file reads as 0, as the in tangent does here.
    EXPECT_EQ(all->curve.Keys()[0], (Engine::FloatCurve::Key{0, 0, 0, 2}));
    EXPECT_EQ(all->curve.Keys()[1], (Engine::FloatCurve::Key{1, 1, 0.5f, 0}));
    EXPECT_EQ(all->words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(all->paints, (std::vector<Paint>{Paint::Red, Paint::Blue}));
    EXPECT_EQ(all->tuning, (Tuning{3, {1, 2}}));
    // A field left out keeps its default: the second entry gives only steps, so its speed is 1 and
    // not the 4 of the entry before it.
    EXPECT_EQ(all->tunings, (std::vector<Tuning>{{4, {}}, {1, {5}}}));
    EXPECT_EQ(all->Secret(), "found");

    Engine::SceneNode* holder = Active().Find("Holder");
    EXPECT_EQ(holder->GetLocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_LT(Quat::Angle(holder->GetLocalRotation(), Quat::Euler(0, 90, 0)), 1e-3f);
    EXPECT_EQ(holder->GetLocalScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(Active().Find("Holder/Target")->IsActiveSelf());
    EXPECT_FALSE(holder->GetComponent<Counter>()->IsEnabled());
}

// A reference may name a node or a component, alone or in a list, and must give the very object in
// the scene. The last counter belongs to an inactive node and is found all the same.
TEST_F(SceneLoaderTest, ReferencesPointAcrossTheFileInBothDirections) {
    ASSERT_TRUE(Load("scenes/everything.json"));
    auto* all = Find<Everything>("Holder");
    auto* count = Find<Counter>("Holder");
    auto* second = Active().Find("Holder/Target")->GetComponent<Counter>();

    EXPECT_EQ(all->node.Get(), Active().Find("Holder/Target"));
    EXPECT_EQ(all->counter.Get(), count);
    ASSERT_EQ(all->counters.size(), 2u);
    EXPECT_EQ(all->counters[0].Get(), count);
    EXPECT_EQ(all->counters[1].Get(), second);
    EXPECT_EQ(count->count, 10);
}

TEST_F(SceneLoaderTest, BindingsCallTheNamedOperationsInOrder) {
    ASSERT_TRUE(Load("scenes/everything.json"));
    auto* all = Find<Everything>("Holder");
    // Runs both bindings from the file. Bump takes the count from 10 to 11 although that counter
    // is disabled, and Clear empties the label "hello" of the component that raised the event.
    all->onPoke.Raise();
    EXPECT_EQ(Find<Counter>("Holder")->count, 11);
    EXPECT_EQ(all->label, "");
}

TEST_F(SceneLoaderTest, DataAssetsAreSharedByEveryReferenceAndEveryScene) {
    files["scenes/other.json"] = R"({"format": 1, "nodes": [{"name": "Other", "components": [
        {"type": "Everything", "fields": {"palette": "assets/palette.json"}}]}]})";
    ASSERT_TRUE(Load("scenes/everything.json"));
    auto* all = Find<Everything>("Holder");
    Palette* palette = all->rawPalette;
    ASSERT_NE(palette, nullptr);
    // The handle and the raw pointer name the same path, so both must lead to one object.
    EXPECT_EQ(all->palette.Get(), palette);
    EXPECT_EQ(palette->favourite, Paint::Blue);
    EXPECT_EQ(palette->colors, (std::vector<Rgba>{{1, 0, 0, 1}, {0, 0.5f, 1, 0.25f}}));
    palette->favourite = Paint::Green;  // state survives the scene change

    ASSERT_TRUE(Load("scenes/other.json", "Other"));
    auto* other = Find<Everything>("Other");
    EXPECT_EQ(other->palette.Get(), palette);
    // Had the file been read again for the second scene, this would be Blue, as written there.
    EXPECT_EQ(other->palette->favourite, Paint::Green);
    EXPECT_EQ(loop.Loop().Assets().Find("assets/palette.json"), palette);
}

TEST_F(SceneLoaderTest, TemplateInstancesTakeOverridesAndPointIntoTheirOwnCopy) {
    // An override is keyed by the component's id inside the template, but the ids in its values
    // belong to the scene. So "second/counter" means the counter in the instance called "second",
    // even though that one comes later in the file.
    files["scenes/cars.json"] = R"({"format": 1, "nodes": [
        {"template": "templates/car.json", "id": "first", "name": "First",
         "overrides": {"counter": {"count": 5}, "self": {"label": "mine", "counter": "second/counter"}}},
        {"template": "templates/car.json", "id": "second", "position": [0, 0, 9]},
        {"name": "Watcher", "components": [{"type": "Everything", "fields": {
            "counter": "first/counter", "node": "second/body"}}]}]})";
    ASSERT_TRUE(Load("scenes/cars.json"));

    Engine::SceneNode* first = Active().Find("First");
    // This instance gives no name, so it keeps the template's name. Its id, "second", serves for
    // references and not for lookup by name.
    Engine::SceneNode* second = Active().Find("Car");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetLocalPosition(), (Vec3{5, 0, 0}));  // the template's placement
    EXPECT_EQ(second->GetLocalPosition(), (Vec3{0, 0, 9}));
    EXPECT_EQ(first->GetComponent<Counter>()->count, 5);
    // The other instance's override of 5 must not reach this copy or the template.
    EXPECT_EQ(second->GetComponent<Counter>()->count, 1);

    auto* firstSelf = first->GetComponent<Everything>();
    auto* secondSelf = second->GetComponent<Everything>();
    EXPECT_EQ(firstSelf->label, "mine");
    EXPECT_EQ(firstSelf->counter.Get(), second->GetComponent<Counter>());  // overridden
    // The plain id "counter" inside the template leads to the counter of the same copy. The same
    // holds for the node and the binding target below.
    EXPECT_EQ(secondSelf->counter.Get(), second->GetComponent<Counter>());
    EXPECT_EQ(secondSelf->node.Get(), second->Find("Body"));
    ASSERT_EQ(secondSelf->onPoke.Bindings().size(), 1u);
    EXPECT_EQ(secondSelf->onPoke.Bindings()[0].target.Get(), second->GetComponent<Counter>());
    EXPECT_NE(secondSelf->rawPalette, nullptr);

    auto* watcher = Find<Everything>("Watcher");
    // Nodes outside a template reach into an instance by its id, a slash and the inner id.
    EXPECT_EQ(watcher->counter.Get(), first->GetComponent<Counter>());
    EXPECT_EQ(watcher->node.Get(), second->Find("Body"));
}

// The count is set three times: 1 in the car, 2 in the convoy and 3 in the scene. The outermost
// wins. The key "lead/counter" passes through the inner instance to reach its component.
TEST_F(SceneLoaderTest, TemplatesIncludingTemplatesAreCopiedWhole) {
    files["templates/convoy.json"] = R"({"format": 1, "template": {"name": "Convoy", "children": [
        {"template": "templates/car.json", "id": "lead", "overrides": {"counter": {"count": 2}}},
        {"name": "Tail", "components": [{"type": "Everything", "id": "tail", "fields": {"counter": "lead/counter"}}]}]}})";
    files["scenes/convoy.json"] = R"({"format": 1, "nodes": [
        {"template": "templates/convoy.json", "id": "c", "overrides": {"lead/counter": {"count": 3}}}]})";
    ASSERT_TRUE(Load("scenes/convoy.json"));

    // The path uses node names, so it says Car, although the instance has the id "lead".
    auto* lead = Active().Find("Convoy/Car")->GetComponent<Counter>();
    EXPECT_EQ(lead->count, 3);
    EXPECT_EQ(Active().Find("Convoy/Tail")->GetComponent<Everything>()->counter.Get(), lead);
}

// Compares two counters from the same file. One has its own enabled flag off and sits on an active
// node, the other is enabled but its node, Target, is inactive.
TEST_F(SceneLoaderTest, HooksRunOnlyOnceTheWholeSceneIsBuilt) {
    ASSERT_TRUE(Load("scenes/everything.json"));
    auto* all = Find<Everything>("Holder");
    EXPECT_TRUE(all->IsCreated());
    // Components on the inactive node stay uncreated, the disabled one is created.
    EXPECT_FALSE(Active().Find("Holder/Target")->GetComponent<Counter>()->IsCreated());
    EXPECT_TRUE(Find<Counter>("Holder")->IsCreated());
}

TEST_F(SceneLoaderTest, PlainTemplateCopiesKeepThePlacementAndWakeAtOnce) {
    ASSERT_TRUE(Load("scenes/everything.json"));
    Engine::Template* car = library.LoadTemplate("templates/car.json");
    ASSERT_NE(car, nullptr);
    Engine::SceneNode* holder = Active().Find("Holder");
    // The copy is made by code while the scene is already running, and no frame runs before the
    // checks, so its components must be created within this call.
    Engine::SceneNode* copy = car->Instantiate(*holder);

    EXPECT_EQ(copy->GetParent(), holder);
    // The place is local to the new parent, so the template's numbers stay as written although the
    // holder is itself moved, turned and scaled.
    EXPECT_EQ(copy->GetLocalPosition(), (Vec3{5, 0, 0}));
    EXPECT_TRUE(copy->GetComponent<Counter>()->IsCreated());
    EXPECT_EQ(copy->GetComponent<Everything>()->node.Get(), copy->Find("Body"));
    // The template's own nodes serve only as the pattern and must stay uncreated when a copy
    // wakes.
    EXPECT_FALSE(car->Root().GetComponent<Counter>()->IsCreated());
}

}  // namespace
}  // namespace Kestrel::DataTesting
