/*
 * Loads broken content and checks that each fault is told with one exact message and leaves the
 * running scene alone. A table of cases supplies the files and the message, and one parameterized
 * test runs them all: it loads a good scene, adds the case's files, tries the broken scene and
 * then looks at the log and at the old scene. Two further tests cover what the table does not:
 * nodes nested past the limit, whose text is built by a loop, and a scene file that does not
 * exist.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/scene/Scene.h"

namespace Kestrel::DataTesting {
namespace {

struct FaultCase {
    // Also becomes the test's name once everything but letters and digits is removed, so titles
    // must still differ after that.
    const char* title;
    std::map<std::string, std::string> files;  // the scene is scenes/s.json
    // The first of the two errors expected in the log, compared whole. It names the file that
    // holds the fault, which for a fault inside an asset or template is not the scene.
    std::string message;

    // GoogleTest finds this by argument lookup and prints the title for a failing case, rather
    // than the raw bytes of the struct.
    friend void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.title; }
};

// Wraps one or more components, separated by commas, in a single node. Their places therefore
// begin with /nodes/0/components/0, then /1 and so on. The node already has the id "n", which the
// case of an id used twice relies on.
std::string Scene(const std::string& components) {
    return R"({"format": 1, "nodes": [{"name": "N", "id": "n", "components": [)" + components + "]}]}";
}

// The table is a static inside a function, so it is built on the first call. The suite is
// registered during static initialization, when a table at namespace scope in another order might
// not be ready yet.
const std::vector<FaultCase>& Cases() {
    // Several values are chosen to pass one check and fail the next. 3.5e38 fits a double but
    // exceeds the largest float, about 3.4e38, so the field refuses it and not the parser, while
    // 1e999 fails in the parser already. 3000000000 is a whole number, but above the 2147483647 of
    // a 32-bit int. In the template cycle the scene includes a, a includes b and b includes a
    // again, so the fault is placed in b, where the circle closes.
    static const std::vector<FaultCase> cases{
        {"not JSON", {{"scenes/s.json", "{\"format\": 1,\n  \"nodes\": [tru]}"}},
         "Cannot load scenes/s.json: line 2, column 16: bad JSON: syntax error while parsing value - invalid literal; "
         "last read: '\"nodes\": [tru]'"},
        {"number too large for any field", {{"scenes/s.json", R"({"format": 1, "nodes": [1e999]})"}},
         "Cannot load scenes/s.json: /nodes/0: the number 1e999 is too large"},
        {"number too large for a float", {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"ratio": 3.5e38}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/ratio: number out of range"},
        {"no format", {{"scenes/s.json", R"({"nodes": []})"}}, "Cannot load scenes/s.json: missing \"format\""},
        {"future format", {{"scenes/s.json", R"({"format": 2, "nodes": []})"}},
         "Cannot load scenes/s.json: /format: unsupported format (expected 1)"},
        {"unknown top-level key", {{"scenes/s.json", R"({"format": 1, "nodes": [], "extra": 0})"}},
         "Cannot load scenes/s.json: /extra: unknown key; the keys here are format, nodes"},
        {"node without a name", {{"scenes/s.json", R"({"format": 1, "nodes": [{"id": "x"}]})"}},
         "Cannot load scenes/s.json: /nodes/0: a node needs a name"},
        {"unknown node key", {{"scenes/s.json", R"({"format": 1, "nodes": [{"name": "A", "colour": 1}]})"}},
         "Cannot load scenes/s.json: /nodes/0/colour: unknown key; the keys here are name, id, active, position, "
         "rotation, scale, components, children"},
        {"bad position", {{"scenes/s.json", R"({"format": 1, "nodes": [{"name": "A", "position": [1, 2]}]})"}},
         "Cannot load scenes/s.json: /nodes/0/position: expected an array of 3 numbers"},
        {"unknown component type", {{"scenes/s.json", Scene(R"({"type": "Wheel"})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/type: unknown component type \"Wheel\""},
        {"asset type as component", {{"scenes/s.json", Scene(R"({"type": "Palette"})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/type: Palette is not a component type"},
        {"unknown field", {{"scenes/s.json", Scene(R"({"type": "Counter", "fields": {"cuont": 1}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/cuont: no field \"cuont\" in Counter"},
        {"wrong value type", {{"scenes/s.json", Scene(R"({"type": "Counter", "fields": {"count": "three"}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/count: expected an integer"},
        {"integer out of range", {{"scenes/s.json", Scene(R"({"type": "Counter", "fields": {"count": 3000000000}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/count: integer out of range"},
        {"fraction for an integer", {{"scenes/s.json", Scene(R"({"type": "Counter", "fields": {"count": 1.5}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/count: expected an integer"},
        {"unknown enum name",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"paints": ["Red", "Purple"]}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/paints/1: unknown name \"Purple\" (expected "
         "one of Red, Green, Blue)"},
        {"unknown struct field",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"tuning": {"sped": 1}}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/tuning/sped: no field \"sped\""},
        {"reference to nothing", {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"node": "ghost"}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/node: no node or component with id \"ghost\""},
        {"reference of the wrong kind",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "id": "e", "fields": {"counter": "e"}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/counter: \"e\" is a Everything, not a Counter"},
        {"id used twice", {{"scenes/s.json", Scene(R"({"type": "Counter", "id": "n"})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/id: id \"n\" is used twice"},
        {"binding to an unknown operation",
         {{"scenes/s.json",
           Scene(R"({"type": "Counter", "id": "c"}, {"type": "Everything", "fields": {"onPoke": [{"target": "c", "operation": "Jump"}]}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/1/fields/onPoke/0/operation: Counter has no bindable "
         "operation \"Jump\""},
        {"binding without a target",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"onPoke": [{"operation": "Bump"}]}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/onPoke/0: a binding needs a target"},
        {"asset path leaving the content folder",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"palette": "../secret.json"}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/palette: path \"../secret.json\" is not inside "
         "the content folder"},
        {"missing asset file",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"palette": "assets/none.json"}})")}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/palette: no content file \"assets/none.json\""},
        {"fault inside an asset names the asset file",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"palette": "assets/p.json"}})")},
          {"assets/p.json", R"({"format": 1, "asset": "Palette", "fields": {"favourite": "Pink"}})"}},
         "Cannot load assets/p.json: /fields/favourite: unknown name \"Pink\" (expected one of Red, Green, Blue)"},
        {"asset of the wrong type",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"palette": "templates/t.json"}})")},
          {"templates/t.json", R"({"format": 1, "template": {"name": "T"}})"}},
         "Cannot load scenes/s.json: /nodes/0/components/0/fields/palette: \"templates/t.json\" is a Template, "
         "not a Palette"},
        {"asset referring to a node",
         {{"scenes/s.json", Scene(R"({"type": "Everything", "fields": {"palette": "assets/p.json"}})")},
          {"assets/p.json", R"({"format": 1, "asset": "Counter"})"}},
         "Cannot load assets/p.json: /asset: Counter is not a data asset type"},
        {"template including itself",
         {{"scenes/s.json", R"({"format": 1, "nodes": [{"template": "templates/a.json"}]})"},
          {"templates/a.json", R"({"format": 1, "template": {"name": "A", "children": [{"template": "templates/b.json"}]}})"},
          {"templates/b.json", R"({"format": 1, "template": {"name": "B", "children": [{"template": "templates/a.json"}]}})"}},
         "Cannot load templates/b.json: /template/children/0/template: \"templates/a.json\" includes itself"},
        {"override of an unknown id",
         {{"scenes/s.json", R"({"format": 1, "nodes": [{"template": "templates/t.json", "overrides": {"x": {}}}]})"},
          {"templates/t.json", R"({"format": 1, "template": {"name": "T"}})"}},
         "Cannot load scenes/s.json: /nodes/0/overrides/x: the template has no component with id \"x\""},
        {"instance of a missing template", {{"scenes/s.json", R"({"format": 1, "nodes": [{"template": "t.json"}]})"}},
         "Cannot load scenes/s.json: /nodes/0/template: no content file \"t.json\""},
    };
    // A reference is returned, so the test names and the parameters come from the same single
    // table.
    return cases;
}

// WithParamInterface adds only the parameter. ContentFixture is already a GoogleTest fixture, and
// TestWithParam would bring in a second Test base.
class SceneFaultTest : public ContentFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SceneFaultTest, TheFileIsRefusedWithOneMessageAndTheOldSceneKeepsRunning) {
    files["scenes/good.json"] = R"({"format": 1, "nodes": [{"name": "Good", "components": [{"type": "Counter"}]}]})";
    ASSERT_TRUE(Load("scenes/good.json", "Good"));
    // Kept to be compared after the failed load, which shows whether the scene was left in place
    // or built anew.
    auto* good = Find<Counter>("Good");
    // The case's files join the good scene, so both can be loaded from the same content.
    for (const auto& [path, text] : GetParam().files) files[path] = text;

    // Starts after the good scene has loaded, so the log holds only what the broken load reports.
    Engine::LogCapture log;
    EXPECT_FALSE(Load("scenes/s.json", "Faulty"));

    // The whole list is compared, so an extra error fails the test just as a missing one does. The
    // specific fault comes first, and then the line naming the scene.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{GetParam().message, "Scene Faulty could not be loaded"}));
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Good");
    // The same address means the same component, not an equal one from a reload.
    EXPECT_EQ(Find<Counter>("Good"), good);
    // Frames are run before the last check, so the old scene must also keep working after the
    // failure, not merely still exist.
    loop.Frames(2);
    EXPECT_TRUE(good->IsActiveAndEnabled());
}

INSTANTIATE_TEST_SUITE_P(Faults, SceneFaultTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "id used twice" becomes "idusedtwice".
                             std::string name;
                             // The cast below is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (char c : std::string(info.param.title))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST_F(ContentFixture, NodesNestedTooDeeplyAreRefused) {
    std::string opening;
    std::string closing;
    // Each level opens a node and its children array, and the closing text ends them in reverse.
    // 300 levels are well past the limit of 256, so the fault must be told at the first node too
    // deep and not at the innermost.
    for (int depth = 0; depth < 300; ++depth) {
        opening += R"({"name": "N", "children": [)";
        closing += "]}";
    }
    files["scenes/deep.json"] = R"({"format": 1, "nodes": [)" + opening + closing + "]}";
    // The node at /nodes/0 is at depth 1, and 255 steps lead to the one at depth 256, the deepest
    // allowed. The message adds one more step, to the node at depth 257.
    std::string pointer = "/nodes/0";
    for (int depth = 1; depth < 256; ++depth) pointer += "/children/0";

    Engine::LogCapture log;
    EXPECT_FALSE(Load("scenes/deep.json", "Deep"));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Cannot load scenes/deep.json: " + pointer +
                                            "/children/0: nodes are nested more than 256 deep",
                                        "Scene Deep could not be loaded"}));
}

// No place stands in this message, because there is no text to point into. A missing asset or
// template is instead told at the reference in the file that names it.
TEST_F(ContentFixture, AMissingSceneFileIsReported) {
    Engine::LogCapture log;
    EXPECT_FALSE(Load("scenes/none.json", "None"));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Cannot load scenes/none.json: no such content file",
                                        "Scene None could not be loaded"}));
}

}  // namespace
}  // namespace Kestrel::DataTesting
