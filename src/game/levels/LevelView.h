#pragma once

// The label that shows the number of the level being played.

#include <optional>
#include <string>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/levels/LevelManager.h"

namespace Kestrel {

// At its first frame, with a manager and a label, writes levelText followed
// by the record's DisplayLevel + 1: the number of the level whose scene holds
// it. It is written once. A scene played without the player's progress (a
// level file) is given its text before its first frame instead (Show).
class LevelView : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<LevelView>& type);

    void Initialize(LevelManager* levelManager) { _levelManager = levelManager; }
    // What it wrote, once it has.
    const std::optional<std::string>& WrittenText() const { return _written; }

    std::string levelText = "Level ";

    // Writes levelText followed by `number` now; the first frame then reads no record.
    void Show(const std::string& number);

    // Setup from code.
    void SetText(Engine::TextLabel* text) { _text = text; }

protected:
    void OnFirstFrame() override;

private:
    Engine::Handle<LevelManager> _levelManager;
    Engine::Handle<Engine::TextLabel> _text;
    std::optional<std::string> _written;
};

}  // namespace Kestrel
