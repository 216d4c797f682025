#pragma once

// The rules of the slide, written once: for one turn, where every vehicle
// stops, whether it leaves through an exit, and what it bumps into. The game
// runs them over its scene board (MapSlideBoard); level tools can run the
// very same code over a compact board of their own.
//
// A board B tells the rules about cells and vehicles:
//   typename B::Vehicle          cheap to copy; a false-y value means "no vehicle"
//   typename B::Hit              what a stopping vehicle bumps into; B::Hit{} is nothing
//   typename B::Result           aggregate {Vec2i Target; bool IsExited; Hit Interactable;}
//   bool Contains(Vec2i)         the position lies on the board
//   bool IsHole(Vec2i)           no ground tile there (inside the board)
//   bool IsKeptIn(Vec2i, d)      a vehicle here cannot leave in direction d (its far wall)
//   bool HasNearWall(Vec2i, d)   entering the cell in direction d meets a wall
//   bool HasFarWall(Vec2i, d)    leaving the cell in direction d meets a wall
//   ExitAnswer AskExit(Vec2i, Vehicle, d)   the cell's exit, if any, and whether it
//                                takes the vehicle; a yes may have a side effect, so
//                                it is asked at most once per vehicle and turn
//   Vehicle VehicleAt(Vec2i)     the vehicle occupying the cell, or a false-y value
//   Vec2i PositionOf(Vehicle)
//   Hit WallHit(Vec2i), Hit VehicleHit(Vehicle)
//   void ReportStranded(Vehicle, Vec2i)   a vehicle stands where there is no ground
//
// The table T maps Vehicle to Result with find / end / emplace (any std map
// will do); results stored there are reused, so each vehicle is resolved once
// per turn whatever order it is asked in.
//
// Cost: every vehicle walks the free cells up to the first thing that stops
// it and is resolved once, so a turn costs O(vehicles + cells walked). The
// chain of vehicles waiting on the one ahead is kept on a heap-allocated
// stack, not in recursion, so long trains need no deep call stack; a rules
// object kept across turns (NextTurn) reuses that stack and allocates nothing.

#include <concepts>
#include <utility>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/MoveDirection.h"
#include "game/movement/ExitAnswer.h"

namespace Kestrel {

template <class B>
concept SlideBoard = requires(B& board, typename B::Vehicle vehicle, Engine::Vec2i cell, MoveDirection direction) {
    typename B::Hit;
    typename B::Result;
    { board.Contains(cell) } -> std::convertible_to<bool>;
    { board.IsHole(cell) } -> std::convertible_to<bool>;
    { board.IsKeptIn(cell, direction) } -> std::convertible_to<bool>;
    { board.HasNearWall(cell, direction) } -> std::convertible_to<bool>;
    { board.HasFarWall(cell, direction) } -> std::convertible_to<bool>;
    { board.AskExit(cell, vehicle, direction) } -> std::same_as<ExitAnswer>;
    { board.VehicleAt(cell) } -> std::convertible_to<typename B::Vehicle>;
    { board.PositionOf(vehicle) } -> std::convertible_to<Engine::Vec2i>;
    { board.WallHit(cell) } -> std::convertible_to<typename B::Hit>;
    { board.VehicleHit(vehicle) } -> std::convertible_to<typename B::Hit>;
    board.ReportStranded(vehicle, cell);
};

template <SlideBoard Board, class Table>
class SlideRules {
public:
    using Vehicle = typename Board::Vehicle;
    using Hit = typename Board::Hit;
    using Result = typename Board::Result;

    // step: the board step (row delta, column delta) of direction.
    SlideRules(Board& board, Table& table, Engine::Vec2i step, MoveDirection direction, bool isExitOnRamp)
        : _board(board), _table(table), _step(step), _direction(direction), _isExitOnRamp(isExitOnRamp) {}

    // The same board and table, for another turn: the caller renews the table.
    void NextTurn(Engine::Vec2i step, MoveDirection direction) {
        _step = step;
        _direction = direction;
    }

    // The vehicle's result for this turn, from the table or worked out now.
    const Result& Resolve(Vehicle vehicle) {
        if (auto found = _table.find(vehicle); found != _table.end()) return found->second;
        // Each entry waits on the vehicle standing in its way.
        std::vector<std::pair<Vehicle, Vehicle>>& waiting = _waiting;
        waiting.clear();
        Vehicle current = vehicle;
        for (;;) {
            Walked walked = Walk(current);
            if (!walked.ahead) {
                const Result& stored = Store(current, std::move(walked.result));
                if (waiting.empty()) return stored;
                break;
            }
            if (auto found = _table.find(walked.ahead); found != _table.end()) {
                const Result& stored = Store(current, Behind(current, walked.ahead, found->second));
                if (waiting.empty()) return stored;
                break;
            }
            waiting.emplace_back(current, walked.ahead);
            current = walked.ahead;
        }
        for (auto entry = waiting.rbegin(); entry != waiting.rend(); ++entry)
            Store(entry->first, Behind(entry->first, entry->second, _table.find(entry->second)->second));
        return _table.find(vehicle)->second;
    }

private:
    // A walk ends with a result, or at a vehicle whose result decides this one.
    struct Walked {
        Result result{};
        Vehicle ahead{};
    };

    Walked Walk(Vehicle vehicle) {
        const Engine::Vec2i start = _board.PositionOf(vehicle);
        if (_step == Engine::Vec2i{0, 0}) return Stop(start);
        if (!_board.Contains(start) || _board.IsHole(start)) {
            _board.ReportStranded(vehicle, start);
            return Stop(start);
        }
        if (_board.IsKeptIn(start, _direction)) return Stop(start, _board.WallHit(start));

        for (Engine::Vec2i before = start, cell = start + _step;; before = cell, cell += _step) {
            if (!_board.Contains(cell) || _board.IsHole(cell)) return Stop(before);
            if (_board.HasNearWall(cell, _direction)) return Stop(before, _board.WallHit(cell));
            switch (_board.AskExit(cell, vehicle, _direction)) {
                case ExitAnswer::Accepts: return {Result{_isExitOnRamp ? before : cell, true, Hit{}}, Vehicle{}};
                case ExitAnswer::Refuses: return Stop(before);
                case ExitAnswer::NoExit: break;
            }
            if (Vehicle ahead = _board.VehicleAt(cell)) return {Result{}, ahead};
            if (_board.HasFarWall(cell, _direction)) return Stop(cell, _board.WallHit(cell));
        }
    }

    // The vehicle ran into `ahead`, whose result is known: it ends right
    // behind it, or follows it out through the same exit, or waits in front
    // of that exit when the exit does not take it.
    Result Behind(Vehicle vehicle, Vehicle ahead, const Result& aheadResult) {
        const Engine::Vec2i target = aheadResult.Target;
        if (!aheadResult.IsExited) return Result{target - _step, false, _board.VehicleHit(ahead)};
        const Engine::Vec2i exitCell = _isExitOnRamp ? target + _step : target;
        const bool follows = _board.Contains(exitCell) && !_board.IsHole(exitCell) &&
                             _board.AskExit(exitCell, vehicle, _direction) == ExitAnswer::Accepts;
        if (follows) return Result{target, true, Hit{}};
        return Result{_isExitOnRamp ? target : target - _step, false, Hit{}};
    }

    static Walked Stop(Engine::Vec2i at, Hit hit = Hit{}) { return {Result{at, false, std::move(hit)}, Vehicle{}}; }

    const Result& Store(Vehicle vehicle, Result result) {
        return _table.emplace(vehicle, std::move(result)).first->second;
    }

    Board& _board;
    Table& _table;
    Engine::Vec2i _step;
    MoveDirection _direction;
    bool _isExitOnRamp;
    std::vector<std::pair<Vehicle, Vehicle>> _waiting;
};

}  // namespace Kestrel
