#pragma once

// The ending: the stars the player has earned over the levels of the authored order, out of all there are.

#include <string>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextLabel.h"

namespace Kestrel {

class LevelManager;

// Each time its window opens, writes "★ N of M stars": N the best stars kept
// for the container's levels (LevelResultsFile), M three for each of them.
class EndingWindow : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<EndingWindow>& type);

    void Initialize(LevelManager* levelManager) { _levelManager = levelManager; }
    std::string StarsText() const;

protected:
    void OnEnabled() override;

private:
    Engine::Handle<Engine::TextLabel> _text;
    Engine::Handle<LevelManager> _levelManager;
};

}  // namespace Kestrel
