#include "game/app/HintRequest.h"

#include "game/app/Game.h"
#include "game/app/LevelSession.h"

namespace Kestrel {

void HintRequest::Ask(const Game& game) { Ask(game.IsLevelComplete(), game.ScenesActivated()); }

// A session plays one level; the front-end forgets the hint when it opens another.
void HintRequest::Ask(const LevelSession& session) { Ask(session.IsComplete(), 0); }

void HintRequest::Ask(bool complete, int scene) {
    if (complete) return;
    _finder.Cancel();
    _waiting = true;
    _scene = scene;
    _text = kLooking;
}

void HintRequest::Forget() {
    _finder.Cancel();
    _waiting = false;
    _text.reset();
}

HintRequest::Board HintRequest::Of(Game& game) {
    return {game.IsTouchOver() && !game.IsTurnRunning(), game.ScenesActivated(),
            game.TurnsAccepted()};
}

HintRequest::Board HintRequest::Of(LevelSession& session) {
    return {session.IsTouchOver() && !session.IsTurnRunning(), 0, session.TurnsBegun()};
}

void HintRequest::Step(Game& game) {
    if (Follow(Of(game))) _finder.Start(game.SceneParts());
    StepSearch();
}

void HintRequest::Step(LevelSession& session) {
    if (Follow(Of(session))) _finder.Start(session.Scene());
    StepSearch();
}

bool HintRequest::Follow(const Board& board) {
    if (!_text) return false;
    // A restart or the next level: it was for another board.
    if (board.scene != _scene) {
        Forget();
        return false;
    }
    if (_waiting) {
        if (!board.atRest) return false;
        _waiting = false;
        _turns = board.turns;
        return true;
    }
    // A swipe made since the board was read (a drag the front-end never saw as one).
    if (board.turns != _turns) Forget();
    return false;
}

void HintRequest::StepSearch() {
    if (std::optional<HintFinder::Hint> hint = _finder.Step()) _text = hint->message;
}

}  // namespace Kestrel
