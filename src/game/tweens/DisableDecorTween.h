#pragma once

// Pops a node's decorations away, then deactivates the node.

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {
class SceneNode;
}

namespace Kestrel {

// Disable(): every decoration grows to `scale` times its size in half of
// `duration`, then shrinks to nothing in the other half (in-quart both
// times); `duration` seconds after the call the node itself is deactivated.
// With no decorations listed it takes the node's direct children.
class DisableDecorTween : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<DisableDecorTween>& type);

    void Disable();
    // decors := the node's direct children, in child order.
    void Reset();
    void DisableDecorsRoot();

    const std::vector<Engine::Handle<Engine::SceneNode>>& Decors() const { return decors; }

private:
    float duration = 0.8f;
    float scale = 1.4f;
    std::vector<Engine::Handle<Engine::SceneNode>> decors;
};

}  // namespace Kestrel
