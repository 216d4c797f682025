/*
 * Plays one swipe in two phases: it works out where every vehicle ends while nothing has moved
 * yet, then applies the outcomes. Vehicles are numbered from 1, and the per-vehicle buffers are
 * indexed by that number less one. PlaySwipe runs a temporary slide over a board and copies the
 * positions back into it.
 */
#include "game/movement/BoardSlide.h"


namespace Kestrel {

// Rows grow upwards: Up adds one to the row (x), Right adds one to the column (y).
Engine::Vec2i BoardStepOf(MoveDirection swipe) {
    switch (swipe) {
        case MoveDirection::Left: return {0, -1};
        case MoveDirection::Up: return {1, 0};
        case MoveDirection::Right: return {0, 1};
        case MoveDirection::Down: return {-1, 0};
        case MoveDirection::None: break;
    }
    return {0, 0};
}

BoardSlide::BoardSlide(const BoardState& layout)
    : _board(layout), _table(_board.VehicleCount()),
      _rules(_board, _table, {0, 0}, MoveDirection::None, layout.RampExits()), _results(static_cast<std::size_t>(_board.VehicleCount())),
      _exitTaking(static_cast<std::size_t>(_board.VehicleCount()), -1),
      _moving(static_cast<std::size_t>(_board.VehicleCount()), 0) {}

bool BoardSlide::Play(MoveDirection swipe) {
    const Engine::Vec2i step = BoardStepOf(swipe);
    const bool ramp = _board.Layout().RampExits();
    _table.NextTurn();
    _rules.NextTurn(step, swipe);
    auto& rules = _rules;
    const int count = _board.VehicleCount();
    // Every vehicle is resolved against the board as the swipe found it; only
    // then do they move: first all are lifted, then the staying ones put down.
    for (int vehicle = 1; vehicle <= count; ++vehicle) {
        // Cleared for vehicles off the board too, so ExitTaking does not repeat the exit of an
        // earlier swipe.
        _exitTaking[vehicle - 1] = -1;
        _moving[vehicle - 1] = 0;
        if (_board.IsOnBoard(vehicle)) _results[vehicle - 1] = rules.Resolve(vehicle);
    }
    bool changed = false;
    for (int vehicle = 1; vehicle <= count; ++vehicle) {
        if (!_board.IsOnBoard(vehicle)) continue;
        const CompactSlideBoard::Result& result = _results[vehicle - 1];
        if (result.IsExited) {
            // With ramp exits the target is the cell in front of the exit, which lies one step
            // further on; otherwise it is the exit cell itself.
            const Engine::Vec2i exitCell = ramp ? result.Target + step : result.Target;
            _exitTaking[vehicle - 1] = _board.Layout().ExitIndexAt(exitCell);
            _board.Leave(vehicle, result.Target);
            changed = true;
        } else if (result.Target != _board.PositionOf(vehicle)) {
            _board.TakeOff(vehicle);
            _moving[vehicle - 1] = 1;
            changed = true;
        }
    }
    for (int vehicle = 1; vehicle <= count; ++vehicle)
        if (_moving[vehicle - 1]) _board.MoveTo(vehicle, _results[vehicle - 1].Target);
    return changed;
}

bool PlaySwipe(BoardState& board, MoveDirection swipe) {
    BoardSlide slide(board);
    const bool changed = slide.Play(swipe);
    // Ids count only vehicles on board: with the second of three off board, the first and third
    // are 1 and 2.
    int next = 1;
    for (BoardState::Vehicle& vehicle : board.Vehicles()) {
        if (!vehicle.onBoard) continue;
        const int id = next++;
        vehicle.cell = slide.Board().PositionOf(id);
        vehicle.onBoard = slide.Board().IsOnBoard(id);
    }
    return changed;
}

}  // namespace Kestrel
