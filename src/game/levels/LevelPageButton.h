#pragma once

// Turns the level select's page.

#include "engine/data/TypeDescription.h"
#include "game/UserInterfaceManager/AbstractButton.h"

namespace Kestrel {

// A press shows the page `_step` pages on (+1 the next, -1 the previous) of
// the LevelSelectWindow above it.
class LevelPageButton : public UserInterfaceManager::AbstractButton {
public:
    static void Describe(Engine::TypeDescription<LevelPageButton>& type);

    void OnButtonClick() override;

private:
    int _step = 1;
};

}  // namespace Kestrel
