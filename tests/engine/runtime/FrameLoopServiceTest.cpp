/*
 * Checks that a loop creates a service on first request, keeps one instance of it for itself, and
 * destroys it only after the last component hooks have run. The sample service counts frames
 * through a frame system, and a shared journal records the order of teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {
namespace {

std::vector<std::string> journal;

// A service of a higher layer: it counts frames through a frame system.
class FrameCounter {
public:
    explicit FrameCounter(FrameLoop& loop) : _loop(loop) {
        _id = loop.AddFrameSystem([this] { ++frames; });
    }
    ~FrameCounter() {
        // The frame system's lambda holds this object's address, so it has to be unregistered
        // before the object goes.
        _loop.RemoveFrameSystem(_id);
        journal.push_back("service gone");
    }
    int frames = 0;

private:
    FrameLoop& _loop;
    int _id;
};

class UsesServiceWhenDestroyed : public Component {
protected:
    void OnDestroyed() override {
        journal.push_back("hook saw " + std::to_string(Loop().Service<FrameCounter>().frames) + " frames");
    }
};

TEST(FrameLoopServiceTest, OneInstancePerLoopMadeOnFirstUse) {
    FrameLoop first;
    FrameLoop second;
    FrameCounter& counter = first.Service<FrameCounter>();
    EXPECT_EQ(&first.Service<FrameCounter>(), &counter);
    EXPECT_NE(&second.Service<FrameCounter>(), &counter);
    first.StepFixed(3);
    EXPECT_EQ(counter.frames, 3);
    EXPECT_EQ(second.Service<FrameCounter>().frames, 0);
}

TEST(FrameLoopServiceTest, ServicesOutliveTheLastHooksOfTheLoop) {
    // The services of the other test write to the same journal when they are destroyed.
    journal.clear();
    {
        FrameLoop loop;
        loop.ActiveScene().CreateNode("Node")->AddComponent<UsesServiceWhenDestroyed>();
        // Creates the service before the frames run; created first by the destruction hook, it
        // would report 0 frames instead of 2.
        loop.Service<FrameCounter>();
        loop.StepFixed(2);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"hook saw 2 frames", "service gone"}));
}

}  // namespace
}  // namespace Kestrel::Engine
