#pragma once

// Content held in memory with every interface type registered: scenes, templates and assets
// written in the test, loaded as the game loads its own.

#include <string>

#include "engine/animation/AnimationComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/UserInterfaceManager/UserInterfaceComponents.h"
#include "game/app/AppComponents.h"
#include "game/tweens/TweensComponents.h"
#include "support/InMemoryContent.h"

namespace Kestrel::Testing {

class InterfaceContent : public InMemoryContent {
public:
    InterfaceContent() {
        Engine::RegisterUiComponents(types);
        Engine::RegisterAnimationComponents(types);
        RegisterTweensComponents(types);
        UserInterfaceManager::RegisterUserInterfaceComponents(types);
        RegisterAppComponents(types);
    }

    // Loads the scene document at once as the active scene.
    bool LoadScene(const std::string& document, const std::string& name = "Test") {
        const std::string path = "scenes/" + name + ".json";
        files[path] = document;
        return Load(path, name);
    }
};

}  // namespace Kestrel::Testing
