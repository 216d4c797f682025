#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"
#include "tween/TweenSystem.h"

namespace Kestrel::Tween::Testing {

// A 60 Hz loop, its tween library and a float to animate.
class TweenFixture : public ::testing::Test {
protected:
    TweenSystem& Tweens() { return TweenSystem::Of(_loop.Loop()); }
    void Frames(int count) { _loop.Frames(count); }
    Engine::FrameLoop& Loop() { return _loop.Loop(); }
    Engine::SceneNode& MakeNode(const char* name = "Node") { return *_loop.Scene().CreateNode(name); }

    TweenHandle FloatTo(float end, float duration) {
        return Tweens().To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }

    // A linear tween of any float the test owns.
    TweenHandle Linear(float& target, float end, float duration) {
        return Tweens()
            .To<float>([&target] { return target; }, [&target](const float& v) { target = v; }, end, duration)
            .SetEase(Easing::Linear);
    }

    float value = 0;

private:
    Kestrel::Testing::TestLoop _loop;
};

}  // namespace Kestrel::Tween::Testing
