#pragma once

// What a vehicle asks of its model picker at its first frame.

namespace Kestrel::Engine {
class SceneNode;
}

namespace Kestrel {

// Picks one of a vehicle's models at its first frame (the random model
// selector implements it).
class IRandomModelSelector {
public:
    virtual ~IRandomModelSelector() = default;
    // The body node of the model it picked, or nullptr.
    virtual Engine::SceneNode* SetRandomModel() = 0;
};

}  // namespace Kestrel
