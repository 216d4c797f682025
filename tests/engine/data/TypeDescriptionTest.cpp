/*
 * Checks that described types can be listed, visited, called and injected through the registry,
 * and that class and enum names convert as expected. The fixture gives each of its tests a fresh
 * registry filled with the sample types, and tests that need Wired add it themselves. StampVisitor
 * writes known values through the field descriptions, while MapSource answers injection requests
 * and records them. The tests then compare the real objects with those values and records.
 */
#include "engine/data/TypeDescription.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "TestComponents.h"
#include "engine/core/Log.h"
#include "engine/data/ClassName.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/OperationRegistry.h"
#include "support/IgnoringFieldVisitor.h"
#include "support/TestLoop.h"

namespace Kestrel::DataTesting {
namespace {

using Engine::FieldVisitor;

namespace Elsewhere {
// Shares its class name with the sample Counter but is another type, which is what the name clash
// and ClassName tests need.
class Counter : public Engine::Component {};
// Gives ClassName a template and a class nested in one, where the enclosing name itself contains
// "::" and a class name among its arguments.
template <class T>
class Holder {
public:
    class Inner {};
};
}  // namespace Elsewhere

// Writes a recognisable value into every plain field it meets.
class StampVisitor : public Testing::IgnoringFieldVisitor {
public:
    void Value(bool& v) override { v = true; }
    void Value(int& v) override { v = 7; }
    void Value(float& v) override { v = 2.5f; }
    void Value(std::string& v) override { v = "stamped"; }
    // Picks the last value: Paint has three names, so index 2 gives Blue.
    void Enum(Engine::EnumAccess& e) override { e.SetIndex(e.Count() - 1); }
    // Grows an empty list to two elements first, since there would be nothing to visit otherwise,
    // then sends each element back through this same visitor. A list of structs therefore reaches
    // Struct, and a list of enums reaches Enum.
    void List(Engine::ListAccess& list) override {
        list.Resize(2);
        for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
    }
    // Recurses into a nested struct, with object as the address of that struct and not of the
    // component around it.
    void Struct(const Engine::FieldList& fields, void* object) override {
        for (auto& field : fields.Fields()) field.accept(object, *this);
    }
};

class MapSource : public Engine::InjectionSource {
public:
    void* Resolve(std::type_index type) override {
        // Recorded before the lookup, so a request that finds nothing is listed as well.
        requests.push_back(type);
        auto found = instances.find(type);
        return found == instances.end() ? nullptr : found->second;
    }
    // Holds borrowed pointers. The void pointer carries no type, so the entry under typeid(T) must
    // come from a T pointer.
    std::map<std::type_index, void*> instances;
    std::vector<std::type_index> requests;
};

class Wired : public Engine::Component {
public:
    Counter* counter = nullptr;
    Labelled* labelled = nullptr;
    Counter* injectedField = nullptr;
    int initCalls = 0;

    // Takes its parameters in the opposite order to the fields counter and labelled, so a mix-up
    // between declaration order and parameter order is noticed.
    void Init(Labelled* l, Counter* c) {
        labelled = l;
        counter = c;
        ++initCalls;
    }
    static void Describe(Engine::TypeDescription<Wired>& type) {
        // The order of these two calls decides the order of the injections: index 0 fills the
        // field and index 1 calls Init. A test below relies on index 1.
        type.Inject(&Wired::injectedField);
        type.Initializer(&Wired::Init);
    }
};

class TypeDescriptionTest : public ::testing::Test {
protected:
    TypeDescriptionTest() { RegisterTestComponents(registry); }
    Engine::ComponentTypeRegistry registry;
};

TEST_F(TypeDescriptionTest, FieldsComeInDeclarationOrderWithTheBaseFirst) {
    const auto* type = registry.Find("Everything");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (auto& field : type->fields.Fields()) names.push_back(field.name);
    std::vector<std::string> expected{"label",    "flag",    "number",     "ratio",    "paint",  "v2",
                                      "v2i",      "v3",      "v3i",        "rotation", "tint",   "curve",
                                      "words",    "paints",  "tuning",     "tunings",  "node",   "counter",
                                      "counters", "palette", "rawPalette", "onPoke",   "_secret"};
    EXPECT_EQ(names, expected);
}

TEST_F(TypeDescriptionTest, VisitingReachesPrivateBaseAndNestedFields) {
    const auto* type = registry.Find("Everything");
    ASSERT_NE(type, nullptr);
    Everything object;
    StampVisitor stamp;
    // The component is passed as its Object base, the type all components share.
    for (auto& field : type->fields.Fields()) field.accept(static_cast<Engine::Object*>(&object), stamp);

    EXPECT_EQ(object.label, "stamped");
    EXPECT_EQ(object.Secret(), "stamped");
    EXPECT_TRUE(object.flag);
    EXPECT_EQ(object.number, 7);
    EXPECT_EQ(object.paint, Paint::Blue);
    // The float becomes 2.5, and the empty steps list is resized to two ints that each become 7.
    EXPECT_EQ(object.tuning, (Tuning{2.5f, {7, 7}}));
    ASSERT_EQ(object.tunings.size(), 2u);
    EXPECT_EQ(object.tunings[1], (Tuning{2.5f, {7, 7}}));
    EXPECT_EQ(object.paints, (std::vector<Paint>{Paint::Blue, Paint::Blue}));
}

TEST_F(TypeDescriptionTest, OperationsIncludingInheritedOnesAreCallableByName) {
    Testing::TestLoop loop;
    auto* node = loop.Scene().CreateNode("Thing");
    auto* everything = node->AddComponent<Everything>();

    // The lookup takes the object as well as the name, so it can find Clear, which Everything gets
    // from Labelled.
    const auto* clear = Engine::OperationRegistry::Global().Find(*everything, "Clear");
    ASSERT_NE(clear, nullptr);
    (*clear)(*everything);
    EXPECT_EQ(everything->label, "");
    EXPECT_EQ(registry.Find("Counter")->operations, (std::vector<std::string>{"Bump"}));
    // Bump belongs to Counter, which Everything does not derive from; holding handles to a Counter
    // does not lend it the operation.
    EXPECT_EQ(Engine::OperationRegistry::Global().Find(*everything, "Bump"), nullptr);
}

TEST_F(TypeDescriptionTest, InitializerReceivesCollaboratorsInParameterOrder) {
    // RegisterTestComponents leaves Wired out, so without this line Find would give no type to
    // read the injections from.
    registry.Register<Wired>();
    Counter counter;
    Labelled labelled;
    MapSource source;
    source.instances[typeid(Counter)] = &counter;
    source.instances[typeid(Labelled)] = &labelled;
    Wired wired;

    for (auto& inject : registry.Find("Wired")->injections)
        EXPECT_TRUE(inject(static_cast<Engine::Object*>(&wired), source));

    EXPECT_EQ(wired.injectedField, &counter);
    EXPECT_EQ(wired.labelled, &labelled);
    EXPECT_EQ(wired.counter, &counter);
    // The first Counter is for injectedField; Labelled and the second Counter are the parameters
    // of Init from left to right. The same type is asked for twice, once by each injection.
    EXPECT_EQ(source.requests, (std::vector<std::type_index>{typeid(Counter), typeid(Labelled), typeid(Counter)}));
}

TEST_F(TypeDescriptionTest, InitializerIsNotCalledWhenACollaboratorIsMissing) {
    registry.Register<Wired>();
    Labelled labelled;
    MapSource source;
    // Only the first parameter of Init can be resolved. Counter has no entry, so Resolve answers
    // null for it.
    source.instances[typeid(Labelled)] = &labelled;
    Wired wired;

    const auto& injections = registry.Find("Wired")->injections;
    // Stops the test before index 1 is read if the list is shorter.
    ASSERT_EQ(injections.size(), 2u);
    EXPECT_FALSE(injections[1](static_cast<Engine::Object*>(&wired), source));
    EXPECT_EQ(wired.initCalls, 0);
}

TEST_F(TypeDescriptionTest, RegistryFindsTypesByNameAndObjectAndRefusesANameTakenByAnotherType) {
    // Must exist before the clashing registration below, whose error it collects.
    Engine::LogCapture log;
    Everything everything;
    EXPECT_EQ(registry.TypeOf(everything), registry.Find("Everything"));
    EXPECT_EQ(registry.Find("Nothing"), nullptr);
    EXPECT_EQ(registry.NameOf(typeid(Palette)), "Palette");
    // Wired is not registered in this test, yet its class name is still expected.
    EXPECT_EQ(registry.NameOf(typeid(Wired)), "Wired");

    // Two classes of one name in different namespaces: scene files could not tell them apart.
    registry.Register<Elsewhere::Counter>();
    EXPECT_EQ(registry.Find("Counter")->type, std::type_index(typeid(Counter)));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Type name Counter is already registered for another type; the first registration stays"}));
}

TEST(ClassNameTest, IsTheClassNameWithoutNamespacesOrEnclosingClasses) {
    EXPECT_EQ(Engine::ClassName<Counter>(), "Counter");
    EXPECT_EQ(Engine::ClassName<Elsewhere::Counter>(), "Counter");  // in an unnamed namespace
    EXPECT_EQ(Engine::ClassName<Engine::ComponentTypeRegistry>(), "ComponentTypeRegistry");
    EXPECT_EQ(Engine::ClassName<Elsewhere::Holder<Elsewhere::Counter>::Inner>(), "Inner");
    // Only the start is compared, because compilers spell template arguments differently.
    EXPECT_TRUE(Engine::ClassName<Elsewhere::Holder<Elsewhere::Counter>>().starts_with("Holder<"))
        << Engine::ClassName<Elsewhere::Holder<Elsewhere::Counter>>();
    // Fails the build, not the run, if ClassName stops being a constant expression.
    static_assert(Engine::ClassName<Elsewhere::Counter>() == "Counter", "read at compile time");
    // A type known at run time only, as messages name unregistered types.
    EXPECT_EQ(Engine::ClassName(typeid(Elsewhere::Counter)), "Counter");
    EXPECT_EQ(Engine::ClassName(typeid(Elsewhere::Holder<Elsewhere::Counter>::Inner)), "Inner");
}

TEST(EnumNamesTest, NamesAndValuesConvertBothWays) {
    EXPECT_EQ(Engine::EnumName(Paint::Blue), "Blue");
    EXPECT_EQ(Engine::EnumFromName<Paint>("Green"), Paint::Green);
    // Names match by exact case, and an unknown one gives no value instead of a default.
    EXPECT_EQ(Engine::EnumFromName<Paint>("green"), std::nullopt);
    // The cast is valid for a scoped enum, whose underlying type is int, so a value without a name
    // can occur and must give an empty string.
    EXPECT_EQ(Engine::EnumName(static_cast<Paint>(9)), "");
}

}  // namespace
}  // namespace Kestrel::DataTesting
