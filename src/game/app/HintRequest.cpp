#include "game/app/HintRequest.h"

#include "game/app/RunningGame.h"

namespace Kestrel {

void HintRequest::Ask(const RunningGame& game) {
    if (game.IsLevelComplete()) return;
    _finder.Cancel();
    _waiting = true;
    _scene = game.ScenesShown();
    _text = kLooking;
}

void HintRequest::Forget() {
    _finder.Cancel();
    _waiting = false;
    _text.reset();
}

HintRequest::Board HintRequest::Of(RunningGame& game) {
    return {game.IsSettled(), game.ScenesShown(), game.TurnsTaken()};
}

void HintRequest::Step(RunningGame& game) {
    if (Follow(Of(game))) _finder.Start(game.SceneParts());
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
