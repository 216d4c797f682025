#pragma once

// What the web page's hint button does (LevelHud draws it, under the game's
// skip button): a tap asks the game's hint finder for the next swipe of a
// shortest solution from the board as it stands (or the advice to restart),
// searched a share per frame so no frame stalls; the answer shows beside
// the button until the board changes. Like the terminal's `h` key, it only
// tells: it moves nothing.

#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "frontends/gles/OverlayRenderer.h"
#include "game/app/HintFinder.h"

namespace Kestrel {
class Game;
}

namespace Kestrel::Frontends {

class HintButton {
public:
    // A tap at `at` (drawn pixels, origin bottom left) on the round button
    // drawn in `area` asks for a hint; answers whether it was on the button.
    bool Tap(Engine::Vec2 at, const OverlayRect& area, Game& game);
    // Asks for a hint on the board as it stands (once its turn is over).
    void Ask(Game& game);
    // Once per frame, after the game's step.
    void Update(Game& game);

    const std::optional<std::string>& Text() const { return _text; }

private:
    void Forget();

    HintFinder _finder;
    std::optional<std::string> _text;
    const void* _scene = nullptr;  // the scene the hint is for
    int _turns = 0;                // the turns accepted when it was asked
};

}  // namespace Kestrel::Frontends
