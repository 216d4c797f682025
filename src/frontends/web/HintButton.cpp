#include "frontends/web/HintButton.h"

#include "game/app/Game.h"

namespace Kestrel::Frontends {

namespace {

constexpr const char* kLooking = "Looking for a hint...";

}  // namespace

bool HintButton::Tap(Engine::Vec2 at, const OverlayRect& area, Game& game) {
    const Engine::Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
    const Engine::Vec2 from = at - centre;
    const float radius = area.width / 2;
    if (from.x * from.x + from.y * from.y > radius * radius) return false;
    Ask(game);
    return true;
}

void HintButton::Ask(Game& game) {
    // The board is read once the turn is over, so the hint fits what stands.
    if (game.IsLevelComplete() || game.IsTurnRunning()) return;
    _finder.Start(game.SceneParts());
    _text = kLooking;
    _scene = &game.ActiveScene();
    _turns = game.TurnsAccepted();
}

void HintButton::Forget() {
    _finder.Cancel();
    _text.reset();
}

void HintButton::Update(Game& game) {
    if (!_text) return;
    // A swipe, a restart or the next level: the hint was for another board.
    if (&game.ActiveScene() != _scene || game.TurnsAccepted() != _turns) {
        Forget();
        return;
    }
    if (std::optional<HintFinder::Hint> hint = _finder.Step()) _text = hint->message;
}

}  // namespace Kestrel::Frontends
