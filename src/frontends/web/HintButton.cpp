#include "frontends/web/HintButton.h"

#include <algorithm>

#include "frontends/web/TextLayer.h"
#include "frontends/web/TriangleBatch.h"
#include "game/app/Game.h"

namespace Kestrel::Frontends {

namespace {

constexpr Engine::Rgba kButton{0.16f, 0.2f, 0.27f, 0.9f};  // as the game's round buttons
constexpr Engine::Rgba kText{1, 1, 1, 1};
constexpr const char* kLooking = "Looking for a hint...";

}  // namespace

void HintButton::Layout(const Engine::PixelRect& band) {
    const float size = std::min(band.width * kWidthShare, band.height * 0.8f);
    _rect = {band.x + (band.width - size) / 2, band.y + (band.height - size) / 2, size, size};
    _safeWidth = band.width;
}

bool HintButton::Tap(Engine::Vec2 at, Game& game) {
    const Engine::Vec2 centre{_rect.x + _rect.width / 2, _rect.y + _rect.height / 2};
    const Engine::Vec2 from = at - centre;
    const float radius = _rect.width / 2;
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

void HintButton::Add(TriangleBatch& batch, TextLayer& texts) const {
    if (_rect.width <= 0) return;
    const Engine::Vec2 centre{_rect.x + _rect.width / 2, _rect.y + _rect.height / 2};
    batch.AddEllipse(centre, {_rect.width / 2, _rect.height / 2}, kButton);
    texts.Add("?", _rect, _rect.height * 0.55f, kText);
    if (_text) {
        const float height = _rect.height * 0.6f;
        const Engine::PixelRect above{centre.x - _safeWidth / 2, _rect.y + _rect.height + height * 0.2f, _safeWidth,
                                      height};
        texts.Add(*_text, above, _rect.height * 0.26f, kText);
    }
}

}  // namespace Kestrel::Frontends
