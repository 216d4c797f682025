#pragma once

// Opens the ending once, in the first level after the last one of the authored order.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {
class DependencyContainer;
}

namespace Kestrel::UserInterfaceManager {
class WindowData;
}

namespace Kestrel {

// At the first frame of a level scene played in the game's sequence (not a
// replay, not a level file on its own): once the progress record has passed
// the last level of the authored order and the ending has not been shown,
// opens `_window` and marks it shown in the results file. The progress
// record is only read.
class EndingNotice : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<EndingNotice>& type);

protected:
    void OnFirstFrame() override;

private:
    UserInterfaceManager::WindowData* _window = nullptr;
    // Asked for the level manager and the window controller, which a scene
    // played without the game's interface does not have.
    Engine::DependencyContainer* container = nullptr;
};

}  // namespace Kestrel
