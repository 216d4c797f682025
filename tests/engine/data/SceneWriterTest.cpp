/*
 * Checks that a scene can be written out as a document and loaded again without loss, both for
 * scenes read from files and for one built in code. Each test writes the active scene and compares
 * the result, parsed again, with the expected JSON. Template copies are written as a reference to
 * their file plus what differs from it, and references between objects are written as ids.
 */
#include "engine/data/SceneWriter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ContentFixture.h"
#include "engine/scene/Scene.h"

namespace Kestrel::DataTesting {
namespace {

constexpr const char* kPalette = R"({"format": 1, "asset": "Palette", "fields": {"favourite": "Blue"}})";
// The ids in the template are what a scene uses to reach into a copy: "counter" and "self" name
// the components to override, and "second/counter" means the counter of the copy whose id is
// second.
constexpr const char* kCar = R"({"format": 1, "template": {
    "name": "Car", "position": [5, 0, 0],
    "components": [
        {"type": "Counter", "id": "counter", "fields": {"count": 1}},
        {"type": "Everything", "id": "self", "fields": {
            "counter": "counter", "node": "body", "onPoke": [{"target": "counter", "operation": "Bump"}]}}],
    "children": [{"name": "Body", "id": "body", "position": [0, 1, 0]}]}})";

// Documents in the form the writer writes: defaults left out, structs whole,
// Euler angles in [0, 360).
const char* const kRoundTrips[] = {
    R"({"format": 1, "nodes": [
        {"name": "Holder", "id": "holder", "active": false, "position": [1, 2.5, -3], "rotation": [10, 270, 0],
         "scale": [2, 2, 2], "components": [
            {"type": "Everything", "id": "all", "fields": {
                "label": "hello", "flag": true, "number": -7, "ratio": 0.3, "paint": "Blue",
                "v2": [1.5, -2], "v2i": [3, 4], "v3": [1, 2, 3], "v3i": [-1, 0, 1], "rotation": [0, 0, 90],
                "tint": [0.1, 0.2, 1, 1],
                "curve": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1, "inTangent": 0.5}],
                "words": ["a", "b"], "paints": ["Red", "Blue"],
                "tuning": {"speed": 3, "steps": [1, 2]},
                "tunings": [{"speed": 4, "steps": []}],
                "node": "target", "counter": "count", "counters": ["count", "second"],
                "palette": "assets/palette.json", "rawPalette": "assets/palette.json",
                "onPoke": [{"target": "count", "operation": "Bump"}], "_secret": "found"}},
            {"type": "Counter", "id": "count", "enabled": false, "fields": {"count": 10}}],
         "children": [{"name": "Target", "id": "target", "components": [{"type": "Counter", "id": "second"}]},
                      {"name": "Empty"}]},
        {"name": "Extremes", "components": [{"type": "Everything", "fields": {
            "ratio": 3.4028235e38, "v2": [-3.4028235e38, 1e-45], "number": -2147483648}}]}]})",
    R"({"format": 1, "nodes": [
        {"template": "templates/car.json", "id": "first", "name": "First",
         "overrides": {"counter": {"count": 5}, "self": {"label": "mine", "counter": "second/counter"}}},
        {"template": "templates/car.json", "id": "second", "position": [0, 0, 9], "active": false},
        {"template": "templates/car.json"},
        {"name": "Watcher", "components": [{"type": "Everything", "fields": {
            "counter": "first/counter", "node": "second/body"}}]}]})",
};

class SceneWriterTest : public ContentFixture {
protected:
    SceneWriterTest() {
        // Both files must be in place before a load, as the scene documents refer to them by path.
        files["assets/palette.json"] = kPalette;
        files["templates/car.json"] = kCar;
    }
};

TEST_F(SceneWriterTest, ALoadedSceneWrittenBackIsTheSameDocument) {
    for (const char* document : kRoundTrips) {
        SCOPED_TRACE(document);
        files["scenes/s.json"] = document;
        ASSERT_TRUE(Load("scenes/s.json"));
        // Starts after the load, so the final check that nothing was logged concerns the writer
        // alone.
        Engine::LogCapture log;
        // Parsing into nlohmann::json makes the comparison ignore the order of keys, though not
        // that of lists. Numbers must match exactly: the ratio 0.3 has to be written as 0.3 and
        // not as the nearest float widened to a double. Ids from the file have to survive too,
        // even "holder", which nothing refers to.
        nlohmann::json written = nlohmann::json::parse(Engine::SceneWriter(library).Write(Active()).dump());
        EXPECT_EQ(written, nlohmann::json::parse(document)) << written.dump(2);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(SceneWriterTest, ACopyWhoseNodesChangedIsWrittenAsItsTemplateWithAWarning) {
    // The name given here equals the template's own, so it is no difference and is missing from
    // the expected output.
    files["scenes/s.json"] = R"({"format": 1, "nodes": [{"template": "templates/car.json", "name": "Car"}]})";
    ASSERT_TRUE(Load("scenes/s.json"));
    // Adds a node that the template does not have, so the copy can no longer be described by field
    // changes alone.
    Active().Find("Car")->CreateChild("Trailer");

    Engine::LogCapture log;
    nlohmann::json written = nlohmann::json::parse(Engine::SceneWriter(library).Write(Active()).dump());
    // The added Trailer is not in the written document; the warning below is the only trace of it.
    EXPECT_EQ(written, nlohmann::json::parse(R"({"format": 1, "nodes": [{"template": "templates/car.json"}]})"));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Car no longer has the nodes and components of templates/car.json; only its "
                                        "field changes are written"}));
}

TEST_F(SceneWriterTest, ASceneBuiltInCodeIsWrittenWithNewIdsAndLoadsBackTheSame) {
    Engine::SceneNode* root = Active().CreateNode("Root");
    Engine::SceneNode* child = root->CreateChild("Child");
    child->SetLocalPosition({0, 0.5f, 0});
    auto* counter = child->AddComponent<Counter>();
    counter->count = 4;
    auto* all = root->AddComponent<Everything>();
    // These references point to objects that have no ids yet, so the writer has to make some up.
    all->node = child;
    all->counter = counter;
    all->onPoke.AddBinding(counter, "Bump");

    nlohmann::json written = nlohmann::json::parse(Engine::SceneWriter(library).Write(Active()).dump());
    // Only objects that something refers to get an id: the child is id1 and its counter id2, while
    // Root and its component have none. The counter is referred to twice, by the field and by the
    // binding, and both use the same id.
    EXPECT_EQ(written, nlohmann::json::parse(R"({"format": 1, "nodes": [
        {"name": "Root", "components": [{"type": "Everything", "fields": {
            "node": "id1", "counter": "id2", "onPoke": [{"target": "id2", "operation": "Bump"}]}}],
         "children": [{"name": "Child", "id": "id1", "position": [0, 0.5, 0],
                       "components": [{"type": "Counter", "id": "id2", "fields": {"count": 4}}]}]}]})"));

    files["scenes/made.json"] = written.dump();
    ASSERT_TRUE(Load("scenes/made.json", "Made"));
    // Writing the loaded scene must give the same document again, so the new ids are kept and not
    // numbered afresh.
    EXPECT_EQ(nlohmann::json::parse(Engine::SceneWriter(library).Write(Active()).dump()), written);
    auto* loaded = Find<Everything>("Root");
    ASSERT_NE(loaded, nullptr);
    // The reference must lead to the counter in the newly loaded scene, not merely be set.
    EXPECT_EQ(loaded->counter.Get(), Active().Find("Root/Child")->GetComponent<Counter>());
    // Raising the event shows that the binding was restored as a working call: Bump takes the
    // count from the loaded 4 to 5.
    loaded->onPoke.Raise();
    EXPECT_EQ(loaded->counter->count, 5);
}

}  // namespace
}  // namespace Kestrel::DataTesting
