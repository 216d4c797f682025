// Every transform and UI tween component, placed by scene data on one node
// and run forwards and backwards: where each run starts (override flags),
// where it ends, whether it loops and whether it ever completes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WorldTextLabel.h"
#include "game/feedback/TweenBase.h"
#include "game/support/InterfaceContent.h"

namespace Kestrel {
namespace {

using Engine::SceneNode;

// Must equal the _duration that Tween() writes into the scene data as text. CheckRun takes its
// waiting times from this constant, so changing one without the other makes it look at the wrong
// moment.
constexpr float kDuration = 0.5f;
// Lies inside 0 to 1, so it also fits an alpha, a fill amount or a slider, and equals no start or
// end value in kCases. A run that reads 0.35 right after Execute therefore began from the current
// value; one that reads something else overrode it.
constexpr float kDisturbed = 0.35f;  // where a test puts the value before a run
constexpr float kTolerance = 2e-3f;

// One animated value of the target node, read and written as a float.
struct Quantity {
    std::function<float(SceneNode&)> read;
    std::function<void(SceneNode&, float)> write;
};

// Folds an angle above 180 to its negative equivalent, so 350 reads as -10. A rotation just below
// zero then stays close to zero instead of jumping by a full turn, which the near comparisons
// need.
float DegreesAboutZ(const Engine::Quat& q) {
    float z = q.ToEuler().z;
    return z > 180 ? z - 360 : z;
}

const Quantity kScale{[](SceneNode& n) { return n.GetLocalScale().x; },
                      [](SceneNode& n, float v) { n.SetLocalScale({v, v, v}); }};
const Quantity kPositionX{[](SceneNode& n) { return n.GetLocalPosition().x; },
                          [](SceneNode& n, float v) { n.SetLocalPosition({v, 0, 0}); }};
const Quantity kRotationZ{[](SceneNode& n) { return DegreesAboutZ(n.GetLocalRotation()); },
                          [](SceneNode& n, float v) { n.SetLocalEulerAngles({0, 0, v}); }};
// The component lambdas dereference the result of GetComponent at once, so the node needs those
// components; Scene() puts them on Target for every case.
const Quantity kAnchoredX{
    [](SceneNode& n) { return n.GetComponent<Engine::RectTransform>()->anchoredPosition.x; },
    [](SceneNode& n, float v) { n.GetComponent<Engine::RectTransform>()->anchoredPosition = {v, 0}; }};
const Quantity kImageAlpha{[](SceneNode& n) { return n.GetComponent<Engine::Image>()->color.a; },
                           [](SceneNode& n, float v) { n.GetComponent<Engine::Image>()->color.a = v; }};
const Quantity kFill{[](SceneNode& n) { return n.GetComponent<Engine::Image>()->fillAmount; },
                     [](SceneNode& n, float v) { n.GetComponent<Engine::Image>()->SetFillAmount(v); }};
const Quantity kSliderValue{[](SceneNode& n) { return n.GetComponent<Engine::Slider>()->Value(); },
                            [](SceneNode& n, float v) { n.GetComponent<Engine::Slider>()->SetValue(v); }};
const Quantity kTextAlpha{[](SceneNode& n) { return n.GetComponent<Engine::TextLabel>()->color.a; },
                          [](SceneNode& n, float v) { n.GetComponent<Engine::TextLabel>()->color.a = v; }};
const Quantity kWorldTextAlpha{
    [](SceneNode& n) { return n.GetComponent<Engine::WorldTextLabel>()->color.a; },
    [](SceneNode& n, float v) { n.GetComponent<Engine::WorldTextLabel>()->color.a = v; }};

// NaN equals nothing, itself included, so this marker has to be recognised with std::isnan and
// never with ==.
constexpr float kEndless = NAN;  // a run that loops for ever
// CheckRun finds it with std::isinf and then expects the value the run started from, so the row
// need not repeat it.
constexpr float kBackAtStart = INFINITY;  // a punch or shake: it ends where it began

struct Case {
    const char* name;
    std::string component;  // the component's scene data, on node "Target"
    Quantity quantity;
    float initial;         // after creation and the first frame
    float forwardFrom;     // just after Execute(true), the value having been kDisturbed
    float forwardEnd;
    float backwardFrom;    // just after Execute(false), likewise
    float backwardEnd;
    int loops = 1;         // the finite loop count of a looping run
    // Pasted between two keys of the JSON object, so text given here has to end with its own
    // comma, as in the scale rows.
    std::string placement = "";  // extra keys of the target node
    // False for a component that raises no OnStart and leaves IsCompleted true even while it runs;
    // in kCases that is ShakeRotationEffect alone.
    bool runsPrologue = true;
};

// The tween is placed last, behind the components it may animate. Goal stands outside the canvas
// at x = 4 and carries the id that ChangePositionToTransformTween names as its target, which is
// why that row ends at 4 in both directions.
std::string Scene(const Case& c) {
    return R"({"format": 1, "nodes": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Target", )" + c.placement + R"( "components": [
          {"type": "RectTransform"}, {"type": "Image"}, {"type": "TextLabel"}, {"type": "WorldTextLabel"},
          {"type": "Slider"}, )" + c.component + R"(]}]},
      {"name": "Goal", "id": "goal", "position": [4, 0, 0]}]})";
}

// The fixed part ends in a comma before the fields are added, so fields may not be empty.
std::string Tween(const std::string& type, const std::string& fields) {
    return R"({"type": ")" + type + R"(", "fields": {"_duration": 0.5, "_easeType": "Linear", )" + fields + "}}";
}

// After name, component and quantity a row reads: value after creation, forward start and end,
// backward start and end. ImageAlphaTween overriding has 1, 0.2, 0.8, 0.8, 0.2: alpha stays 1
// until Execute(true) sets 0.2, and Execute(false) sets 0.8 and returns to 0.2. Its twin without
// the override starts both runs at kDisturbed and keeps the same ends. The table copies the
// Quantity objects above during initialisation, which follows the order of definition within a
// source file, so it has to stay below them.
const std::vector<Case> kCases{
    {"ChangeScaleTween overriding", Tween("ChangeScaleTween",
         R"("_overrideCurrentScale": true, "_startScale": [1, 1, 1], "_targetScale": [2, 2, 2])"),
     kScale, 1, 1, 2, 2, 1, 1, R"("scale": [3, 3, 3],)"},
    {"ChangeScaleTween from the current scale", Tween("ChangeScaleTween",
         R"("_startScale": [1, 1, 1], "_targetScale": [2, 2, 2])"),
     kScale, 3, kDisturbed, 2, kDisturbed, 1, 1, R"("scale": [3, 3, 3],)"},
    {"ChangeScaleTween taking the scale at creation as its target", Tween("ChangeScaleTween",
         R"("_setCurrentAsTarget": true, "_startScale": [1, 1, 1], "_targetScale": [2, 2, 2])"),
     kScale, 3, kDisturbed, 3, kDisturbed, 1, 1, R"("scale": [3, 3, 3],)"},
    {"ChangePositionLoopTween", Tween("ChangePositionLoopTween", R"("_targetPosition": [2, 0, 0], "_loopType": "Yoyo")"),
     kPositionX, 0, kDisturbed, kEndless, kDisturbed, kEndless},
    {"ChangePositionToTransformTween", Tween("ChangePositionToTransformTween", R"("target": "goal")"),
     kPositionX, 0, kDisturbed, 4, kDisturbed, 4},
    {"ChangeUIPositionLoopTween overriding at its first frame", Tween("ChangeUIPositionLoopTween",
         R"("_startPosition": [10, 0], "_endPosition": [50, 0])"),
     kAnchoredX, 10, kDisturbed, kEndless, kDisturbed, kEndless},
    {"ChangeUIPositionLoopTween without override", Tween("ChangeUIPositionLoopTween",
         R"("_overridePositionAtStart": false, "_startPosition": [10, 0], "_endPosition": [50, 0])"),
     kAnchoredX, 0, kDisturbed, kEndless, kDisturbed, kEndless},
    {"ImageAlphaTween overriding", Tween("ImageAlphaTween",
         R"("_overrideAlphaAtStart": true, "_startAlpha": 0.2, "_endAlpha": 0.8)"),
     kImageAlpha, 1, 0.2f, 0.8f, 0.8f, 0.2f},
    {"ImageAlphaTween from the current alpha", Tween("ImageAlphaTween", R"("_startAlpha": 0.2, "_endAlpha": 0.8)"),
     kImageAlpha, 1, kDisturbed, 0.8f, kDisturbed, 0.2f},
    {"ImageFillAmountTween", Tween("ImageFillAmountTween", R"("TargetValue": 0.6)"),
     kFill, 1, kDisturbed, 0.6f, 0.6f, 0},
    {"MoveAnchoredTween overriding", Tween("MoveAnchoredTween", R"("_startPosition": [10, 0], "_endPosition": [60, 0])"),
     kAnchoredX, 10, 10, 60, 60, 10},
    {"MoveAnchoredTween without override", Tween("MoveAnchoredTween",
         R"("_overridePositionAtStart": false, "_startPosition": [10, 0], "_endPosition": [60, 0])"),
     kAnchoredX, 0, kDisturbed, 60, kDisturbed, 10},
    {"MoveLoopAnchoredTween looping for ever forwards, once backwards", Tween("MoveLoopAnchoredTween",
         R"("startPosition": [10, 0], "endPosition": [60, 0])"),
     kAnchoredX, 10, 10, kEndless, 60, 10},
    {"MoveLoopAnchoredTween looping twice without override", Tween("MoveLoopAnchoredTween",
         R"("startPosition": [10, 0], "endPosition": [60, 0], "overridePositionAtStart": false,
            "loopType": "Restart", "loopCount": 2)"),
     kAnchoredX, 0, kDisturbed, 60, kDisturbed, 10, 2},
    {"PushPositionTween", Tween("PushPositionTween", R"("_pushDelta": [3, 0, 0], "_bounceCount": 3, "_elasticity": 0.5)"),
     kPositionX, 0, kDisturbed, kBackAtStart, kDisturbed, kBackAtStart},
    {"PushRotationTween", Tween("PushRotationTween", R"("_pushDelta": [0, 0, 30], "_bounceCount": 3)"),
     kRotationZ, 0, kDisturbed, kBackAtStart, kDisturbed, kBackAtStart},
    {"PushScaleTween", Tween("PushScaleTween", R"("_scaleChange": [0.5, 0.5, 0.5], "_bounceCount": 3)"),
     kScale, 1, kDisturbed, kBackAtStart, kDisturbed, kBackAtStart},
    {"RotationLoopTween looping twice", Tween("RotationLoopTween",
         R"("_startValue": [0, 0, 10], "_endValue": [0, 0, 40], "_loopType": "Restart", "_loopCount": 2)"),
     kRotationZ, 10, 10, 40, 40, 10, 2},
    {"RotationLoopTween looping for ever", Tween("RotationLoopTween",
         R"("_startValue": [0, 0, 10], "_endValue": [0, 0, 40], "_loopType": "Yoyo")"),
     kRotationZ, 10, 10, kEndless, 40, kEndless},
    {"RotationTween from the current rotation", Tween("RotationTween",
         R"("_startValue": [0, 0, 10], "_targetValue": [0, 0, 40])"),
     kRotationZ, 0, kDisturbed, 40, kDisturbed, 10},
    {"RotationTween overriding at its first frame", Tween("RotationTween",
         R"("_overrideAtStart": true, "_startValue": [0, 0, 10], "_targetValue": [0, 0, 40])"),
     kRotationZ, 10, kDisturbed, 40, kDisturbed, 10},
    {"ScaleLoopTween looping twice", Tween("ScaleLoopTween",
         R"("_targetScale": [2, 2, 2], "_loopType": "Restart", "_loopCount": 2)"),
     kScale, 1, kDisturbed, 2, kDisturbed, 2, 2},
    {"ScaleLoopTween looping for ever", Tween("ScaleLoopTween", R"("_targetScale": [2, 2, 2], "_loopType": "Yoyo")"),
     kScale, 1, kDisturbed, kEndless, kDisturbed, kEndless},
    {"ShakePositionTween", Tween("ShakePositionTween", R"("_strength": [2, 0, 0], "_bounceCount": 6, "_randomness": 10)"),
     kPositionX, 0, kDisturbed, kBackAtStart, kDisturbed, kBackAtStart},
    {"ShakeRotationEffect", Tween("ShakeRotationEffect",
         R"("_strength": [0, 0, 20], "_vibrato": 5, "_elasticity": 0.5, "_delay": 0.1)"),
     kRotationZ, 0, kDisturbed, kEndless, kDisturbed, kEndless, 1, "", false},
    {"ShakeRotationTween", Tween("ShakeRotationTween", R"("_strength": [0, 0, 20], "_bounceCount": 6, "_randomness": 10)"),
     kRotationZ, 0, kDisturbed, kBackAtStart, kDisturbed, kBackAtStart},
    {"SliderTween", Tween("SliderTween", R"("TargetValue": 0.7)"),
     kSliderValue, 0, kDisturbed, 0.7f, kDisturbed, 0.7f},
    {"TextMeshAlphaTween overriding", Tween("TextMeshAlphaTween",
         R"("_overrideAlphaAtStart": true, "_startAlpha": 0.2, "_targetAlpha": 0.9)"),
     kWorldTextAlpha, 1, 0.2f, 0.9f, 0.9f, 0.2f},
    {"TextMeshAlphaTween from the current alpha", Tween("TextMeshAlphaTween", R"("_startAlpha": 0.2, "_targetAlpha": 0.9)"),
     kWorldTextAlpha, 1, kDisturbed, 0.9f, kDisturbed, 0.2f},
    {"TextMeshUGUIAlphaTween overriding", Tween("TextMeshUGUIAlphaTween",
         R"("_overrideAlphaAtStart": true, "_startAlpha": 0.2, "_targetAlpha": 0.9)"),
     kTextAlpha, 1, 0.2f, 0.9f, 0.9f, 0.2f},
    {"TextMeshUGUIAlphaTween from the current alpha", Tween("TextMeshUGUIAlphaTween",
         R"("_startAlpha": 0.2, "_targetAlpha": 0.9)"),
     kTextAlpha, 1, kDisturbed, 0.9f, kDisturbed, 0.2f},
};

// Plays one run from kDisturbed and checks where it starts, that it moves,
// and how it ends.
void CheckRun(const Case& c, Testing::InterfaceContent& content, TweenBase& tween, bool straight) {
    SCOPED_TRACE(straight ? "forwards" : "backwards");
    SceneNode& node = tween.GetNode();
    const float from = straight ? c.forwardFrom : c.backwardFrom;
    const float end = straight ? c.forwardEnd : c.backwardEnd;
    // No frame passes between this write and Execute, so a loop still running from the forward run
    // cannot overwrite the value before the backward run picks it up.
    c.quantity.write(node, kDisturbed);
    tween.Execute(straight);
    // Read before a frame has run: an override has to take effect inside Execute, not on the next
    // update.
    EXPECT_NEAR(c.quantity.read(node), from, kTolerance) << "where the run starts";
    if (c.runsPrologue) {
        EXPECT_FALSE(tween.IsCompleted());
    }

    // 0.1 + 0.25 = 0.35 s, which is 70 percent of a plain 0.5 s run and half-way through the first
    // punch of ShakeRotationEffect after its delay. A linear scale from 1 to 2 stands near 1.7
    // here.
    content.loop.Seconds(0.1f + kDuration * 0.5f);  // the effect waits 0.1 s before each punch
    if (std::isinf(end) || std::isnan(end) || end != from) {
        EXPECT_GT(std::fabs(c.quantity.read(node) - from), kTolerance) << "it moves";
    }

    // With the wait above this makes 0.85 s for one run of 0.5 s and 1.35 s for two loops lasting
    // 1 s, so a finite run is over with 0.35 s to spare. An endless one gets 3.35 s, more than six
    // durations.
    content.loop.Seconds(kDuration * (std::isnan(end) ? 6.0f : static_cast<float>(c.loops)));
    if (std::isnan(end)) {
        // Endless: still running after many loops; the effect never touches IsCompleted.
        EXPECT_EQ(tween.IsCompleted(), !c.runsPrologue);
        // An endless run has no end value to compare, and it is left running for the next Execute
        // to replace.
        return;
    }
    EXPECT_TRUE(tween.IsCompleted());
    // A punch returns to the value it started from, here kDisturbed, not to the value the node had
    // at creation.
    EXPECT_NEAR(c.quantity.read(node), std::isinf(end) ? from : end, kTolerance) << "where the run ends";
}

TEST(TransformAndUiTweensTest, EveryMemberRunsForwardsAndBackwardsAsItsSceneDataSays) {
    // A new InterfaceContent per row keeps nodes and running tweens of one case out of the next. A
    // failed ASSERT leaves the whole test, so the rows after it are not run; a failed EXPECT goes
    // on.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Testing::InterfaceContent content;
        ASSERT_TRUE(content.LoadScene(Scene(c)));
        // The first frame is part of the setup: some rows override at their first frame, and
        // initial describes the value after it.
        content.loop.Frames(1);
        SceneNode* node = content.Active().Find("Canvas/Target");
        ASSERT_NE(node, nullptr);
        auto* tween = node->GetComponent<TweenBase>();
        ASSERT_NE(tween, nullptr);
        EXPECT_TRUE(tween->IsCompleted());
        EXPECT_NEAR(c.quantity.read(*node), c.initial, kTolerance) << "after creation";
        int starts = 0;
        tween->OnStart.Subscribe([&] { ++starts; });
        CheckRun(c, content, *tween, true);
        CheckRun(c, content, *tween, false);
        // OnStart is raised once per Execute and not again for further loops, so a row with two or
        // endless loops also counts 2.
        EXPECT_EQ(starts, c.runsPrologue ? 2 : 0);
    }
}

}  // namespace
}  // namespace Kestrel
