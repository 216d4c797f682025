#pragma once

// The web page's hint button, in the buttons' band below the board: a tap asks the
// game's hint finder for the next swipe of a shortest solution from the
// board as it stands (or the advice to restart), searched a share per frame
// so no frame stalls; the answer shows above the button until the board
// changes. Like the terminal's `h` key, it only tells: it moves nothing.

#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/platform/ScreenInfo.h"
#include "game/app/HintFinder.h"

namespace Kestrel {
class Game;
}

namespace Kestrel::Frontends {

class TextLayer;
class TriangleBatch;

class HintButton {
public:
    // The size of the game's own round buttons: 160 of a 1080-pixel width.
    static constexpr float kWidthShare = 160.0f / 1080.0f;

    // Centred in the band, as large as the game's round buttons where it
    // fits.
    void Layout(const Engine::PixelRect& band);
    const Engine::PixelRect& Rect() const { return _rect; }

    // A tap at `at` (engine pixels); answers whether it was on the button.
    bool Tap(Engine::Vec2 at, Game& game);
    // Asks for a hint on the board as it stands (once its turn is over).
    void Ask(Game& game);
    // Once per frame, after the game's step.
    void Update(Game& game);
    void Add(TriangleBatch& batch, TextLayer& texts) const;

    const std::optional<std::string>& Text() const { return _text; }

private:
    void Forget();

    Engine::PixelRect _rect;
    float _safeWidth = 0;
    HintFinder _finder;
    std::optional<std::string> _text;
    const void* _scene = nullptr;  // the scene the hint is for
    int _turns = 0;                // the turns accepted when it was asked
};

}  // namespace Kestrel::Frontends
