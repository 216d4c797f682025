#pragma once

// The level select: the levels of the authored order with their best results, a page at a time.

#include <string>
#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextLabel.h"

namespace Kestrel::Engine {
class DependencyContainer;
}

namespace Kestrel {

class LevelSlotButton;
class ReplayLevelManager;

// On the level select window. Each time the window opens it writes its slot
// buttons (LevelSlotButton, as many as the window has) with a page of the
// container's levels in their authored order: the level's number, its best
// stars and fewest moves (LevelResultsFile), "skipped" for a level passed
// without a result, and nothing to press for one not reached yet. A level is
// reached once the progress record has passed it in the authored order (or
// play is in the shuffled passes), or it has a result. Pressing a reached
// one replays it (ReplayLevelManager). Without the player's progress (level
// files played on their own) every slot says so and none can be pressed.
class LevelSelectWindow : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<LevelSelectWindow>& type);

    // The text a slot shows for container entry `level` (0-based).
    std::string SlotText(int level) const;
    bool IsReached(int level) const;
    // Replays the level of slot `slot` on the page shown, when it is reached.
    void Choose(int slot);
    // Shows the next (+1) or previous (-1) page, going round at the ends.
    void TurnPage(int step);
    int Page() const { return _page; }
    int Levels() const;

protected:
    void OnEnabled() override;

private:
    void Fill();
    std::vector<LevelSlotButton*> Slots() const;
    ReplayLevelManager* Replay() const;

    Engine::Handle<Engine::TextLabel> _title;
    Engine::DependencyContainer* container = nullptr;
    int _page = -1;  // the page of the level being played, until turned
};

}  // namespace Kestrel
