// Vehicles pick one of their models with the shared random generator and
// paint it in their colour, on a copy of the template's material only.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/Template.h"
#include "engine/platform/RandomGenerator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/feedback/MovableTweenController.h"
#include "game/feedback/ShakeSidesTween.h"
#include "game/feedback/Model.h"
#include "game/feedback/RandomModelSelector.h"
#include "game/movement/MovableTile.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

// Differs from the white of the shared material, so a painted copy can be told from an untouched
// one.
constexpr Engine::Rgba kPaint{0.835f, 0.369f, 0, 1};

// Two model templates sharing one paint material; the van's second slot is
// glass, and its indices name a slot the renderer does not have.
const char* ContentFile(const std::string& path) {
    if (path == "materials/paint.json") return R"({"format": 1, "asset": "Material", "fields": {"color": [1, 1, 1, 1]}})";
    if (path == "materials/glass.json") return R"({"format": 1, "asset": "Material", "fields": {"look": "glass"}})";
    if (path == "car.json")
        return R"({"format": 1, "template": {"name": "Car", "components": [
          {"type": "Model", "fields": {"MaterialIndices": [0], "Body": "body", "Renderer": "renderer"}}],
          "children": [{"name": "Body", "id": "body", "components": [{"type": "MeshRenderer", "id": "renderer",
            "fields": {"_shapes": [{"kind": "Box"}], "_materials": ["materials/paint.json"]}}]}]}})";
    if (path == "van.json")
        return R"({"format": 1, "template": {"name": "Van", "components": [
          {"type": "Model", "fields": {"MaterialIndices": [0, 5], "Body": "body", "Renderer": "renderer"}}],
          "children": [{"name": "Body", "id": "body", "components": [{"type": "MeshRenderer", "id": "renderer",
            "fields": {"_shapes": [{"kind": "Box"}], "_materials": ["materials/paint.json", "materials/glass.json"]}}]}]}})";
    // This model names no renderer and no material indices, so there is nothing on it to paint.
    if (path == "bare.json")
        return R"({"format": 1, "template": {"name": "Bare", "components": [{"type": "Model", "fields": {"Body": "body"}}],
          "children": [{"name": "Body", "id": "body"}]}})";
    // An unknown path answers null, which the fixture's reader turns into an empty optional for
    // the library.
    return nullptr;
}

// Serves templates and materials from the strings above instead of from disk and captures the log,
// so a test can count the messages exactly.
class ModelSelectionTest : public ::testing::Test {
protected:
    ModelSelectionTest() {
        // Both registrations are needed before a template is loaded: the templates name
        // MeshRenderer as well as Model.
        Engine::RegisterRenderComponents(types);
        RegisterFeedbackComponents(types);
        library = std::make_unique<Engine::ContentLibrary>(test.Loop(), types, [](const std::string& path) {
            const char* text = ContentFile(path);
            return text ? std::optional<std::string>(text) : std::nullopt;
        });
    }

    // Builds a vehicle whose selector is ready but has not chosen yet; a test calls SetRandomModel
    // itself. The chosen model is placed under the child named Model.
    RandomModelSelector* Vehicle(const std::string& name, std::vector<std::string> models) {
        Engine::SceneNode* node = test.Scene().CreateNode(name);
        auto* selector = node->AddComponent<RandomModelSelector>();
        std::vector<Engine::TemplateRef<Model>> refs;
        for (const auto& path : models) refs.emplace_back(library->LoadTemplate(path));
        selector->SetModels(refs);
        selector->SetMainColor(kPaint);
        selector->SetParent(node->CreateChild("Model"));
        return selector;
    }

    Testing::TestLoop test;
    Engine::ComponentTypeRegistry types;
    // Declared after the loop and the type registry it was given, so it is destroyed before them.
    std::unique_ptr<Engine::ContentLibrary> library;
    Engine::LogCapture log;
};

TEST_F(ModelSelectionTest, TheChosenCopyIsPaintedWithoutTouchingTheSharedMaterialOrOtherVehicles) {
    // Two vehicles from one template start out with the same paint material, which is what makes
    // leaking paint detectable.
    RandomModelSelector* red = Vehicle("red1", {"car.json"});
    RandomModelSelector* plain = Vehicle("plain1", {"car.json"});
    Engine::SceneNode* body = red->SetRandomModel();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetName(), "Body");
    // The call returns the body inside the placed model: above it comes the template's root, Car,
    // and above that the parent node.
    EXPECT_EQ(body->GetParent()->GetParent()->GetName(), "Model");
    Engine::MeshRenderer* renderer = body->GetComponent<Engine::MeshRenderer>();
    ASSERT_TRUE(renderer->HasOwnMaterial(0));
    EXPECT_EQ(renderer->DrawnMaterial(0)->color, kPaint);
    EXPECT_EQ(red->Chosen()->Material, renderer->DrawnMaterial(0));

    // The library's own material must still be white after the first vehicle was painted.
    auto* shared = library->LoadAsset<Engine::Material>("materials/paint.json");
    EXPECT_EQ(shared->color, Engine::Rgba::White());
    Engine::SceneNode* otherBody = plain->SetRandomModel();
    // Changes the second vehicle's material; if the two shared a copy, the first would turn blue
    // as well.
    plain->Chosen()->Renderer->GetMaterial(0)->color = Engine::Rgba::Blue();
    EXPECT_EQ(renderer->DrawnMaterial(0)->color, kPaint);
    EXPECT_NE(otherBody, body);
}

TEST_F(ModelSelectionTest, TheDrawFollowsTheSharedGeneratorSoASeedRepeatsIt) {
    auto draw = [&](std::uint32_t seed) {
        // Seeding again before the eight picks restarts the shared sequence, so the same seed must
        // give the same string of names.
        test.Loop().Random().Seed(seed);
        std::string names;
        for (int i = 0; i < 8; ++i)
            names += Vehicle("v" + std::to_string(i), {"car.json", "van.json"})->SetRandomModel()->GetParent()->GetName();
        return names;
    };
    const std::string first = draw(7);
    EXPECT_EQ(draw(7), first);
    // Both names must occur; a selector stuck on one model would pass the comparison above.
    EXPECT_NE(first.find("Car"), std::string::npos);
    EXPECT_NE(first.find("Van"), std::string::npos);
}

TEST_F(ModelSelectionTest, AnIndexOutsideTheMaterialsIsLoggedAndSkipped) {
    // The van lists indices 0 and 5 but its renderer has two materials. Slot 0 is painted, 5 is
    // logged and passed over, and the glass in slot 1 is not listed and stays shared.
    RandomModelSelector* selector = Vehicle("v1", {"van.json"});
    ASSERT_NE(selector->SetRandomModel(), nullptr);
    Model* model = selector->Chosen();
    EXPECT_EQ(model->Renderer->DrawnMaterial(0)->color, kPaint);
    EXPECT_FALSE(model->Renderer->HasOwnMaterial(1));
    // Exactly one message, which names the model by its path in the scene so that the faulty
    // template can be found.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("v1/Model/Van: material index 5"), std::string::npos) << log.Entries()[0].message;
}

TEST_F(ModelSelectionTest, AModelWithoutARendererIsPlacedAndReturnedButReportsNoColour) {
    RandomModelSelector* selector = Vehicle("bare1", {"bare.json"});
    Engine::SceneNode* body = selector->SetRandomModel();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetName(), "Body");
    // False tells the caller that no colour was applied; choosing and placing the model worked all
    // the same.
    EXPECT_FALSE(selector->Chosen()->SetColor(kPaint));
}

TEST_F(ModelSelectionTest, NoModelsLeavesTheShownModelAndAnswersNone) {
    RandomModelSelector* selector = Vehicle("empty1", {});
    Engine::SceneNode* shown = selector->GetNode().CreateChild("Placeholder");
    selector->SetInitModel(shown);
    EXPECT_EQ(selector->SetRandomModel(), nullptr);
    // With nothing to put in its place the placeholder has to stay visible, or the vehicle could
    // not be seen.
    EXPECT_TRUE(shown->IsActiveSelf());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("empty1"), std::string::npos);
}

TEST_F(ModelSelectionTest, AVehicleWithoutModelsKeepsTheTargetsItsTweensHave) {
    Engine::SceneNode* vehicle = test.Scene().CreateNode("empty1");
    // Held inactive while the parts are connected, so that no first-frame work runs on a
    // half-built vehicle.
    vehicle->SetActive(false);
    Engine::SceneNode* shown = vehicle->CreateChild("Shown body");
    auto* tile = vehicle->AddComponent<MovableTile>();
    auto* selector = vehicle->AddComponent<RandomModelSelector>();
    selector->SetInitModel(shown);
    auto* controller = vehicle->AddComponent<MovableTweenController>();
    auto* shake = vehicle->AddComponent<ShakeSidesTween>();
    shake->SetTarget(shown);
    shake->SetDuration(0.5f);
    controller->SetTile(tile);
    controller->SetSidesTween(shake);
    controller->SetTweens({shake});
    // The tile links the two: it asks the selector for a model and passes the answer on to the
    // tweens. Here the answer is null, so the targets set above must stay.
    tile->SetSelector(selector);
    tile->SetTweenController(controller);
    vehicle->SetActive(true);
    test.Frames(1);  // first frame: the vehicle asks for its model
    controller->Shake(MoveDirection::Left);
    // Five frames are well within the 0.5 s shake, so the body should be caught away from its rest
    // pose.
    test.Frames(5);
    // Had the missing model replaced the target, the body would still have its identity rotation.
    EXPECT_NE(shown->GetLocalRotation(), Engine::Quat::Identity()) << "the shown body still shakes";
    EXPECT_TRUE(shown->IsActiveSelf());
}

TEST_F(ModelSelectionTest, TheShownModelIsHiddenOnceAModelIsChosen) {
    RandomModelSelector* selector = Vehicle("red1", {"car.json"});
    Engine::SceneNode* shown = selector->GetNode().CreateChild("Placeholder");
    // The placeholder is visible up to this point; a successful choice is what hides it.
    selector->SetInitModel(shown);
    selector->SetRandomModel();
    EXPECT_FALSE(shown->IsActiveSelf());
}

}  // namespace
}  // namespace Kestrel
