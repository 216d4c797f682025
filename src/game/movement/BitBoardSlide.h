#pragma once

// The slide rules in bit-board form, for the solver's inner loop: a state is
// one CellMask per vehicle colour, and a swipe is a table look-up and a bit
// count per vehicle.
//
// It is the rules of SlideRules.h restated, not new ones: in every line each
// vehicle slides until something stops it and the ones behind follow as a
// train, so the vehicles between two stops pack against the far stop in their
// order; an exit at that stop takes the leading vehicles it accepts
// (ExitTakes) and the first one it refuses waits in front of it. Stops are the
// board's edge, holes, walls (the same HasNearWall / HasFarWall tests) and
// exits. So per swipe and cell the layout fixes the stop a vehicle there packs
// against and the cells between them (worked out once): a vehicle with r
// vehicles there ends r cells short of the stop, or m fewer when the stop's
// exit takes the m leading ones, those ahead of the first one it refuses. A
// swipe costs O(Words) per vehicle and per exit. Tests compare every
// successor with BoardSlide's on thousands of random boards.
//
// Only for boards it Supports: up to 64 * Words cells, fewer than 64 columns,
// and no vehicle standing on a hole, an exit or another vehicle's cell (the
// rules never move one there, so every state reached from such a start
// qualifies too).

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/board/BoardState.h"
#include "game/board/ExitRule.h"
#include "game/board/MoveDirection.h"
#include "game/board/WallRule.h"
#include "game/movement/BoardSlide.h"
#include "game/movement/CellMask.h"

namespace Kestrel {

template <int Words>
class BitBoardSlide {
public:
    using Mask = CellMask<Words>;
    static constexpr MoveDirection kDirections[4] = {MoveDirection::Up, MoveDirection::Right, MoveDirection::Down,
                                                    MoveDirection::Left};

    static bool Supports(const BoardState& layout) {
        if (layout.CellCount() > Mask::kCells || layout.Columns() >= 64) return false;
        std::vector<bool> taken(static_cast<std::size_t>(layout.CellCount()), false);
        return std::all_of(layout.Vehicles().begin(), layout.Vehicles().end(), [&](const BoardState::Vehicle& v) {
            if (!v.onBoard) return true;
            if (!layout.Contains(v.cell) || layout.IsHole(v.cell) || layout.ExitIndexAt(v.cell) >= 0) return false;
            const auto cell = static_cast<std::size_t>(layout.IndexOf(v.cell));
            if (taken[cell]) return false;  // a mask cannot hold two vehicles in one cell
            taken[cell] = true;
            return true;
        });
    }

    // `layout` must be Supported; its colours of vehicles on board, in colour
    // order, are the masks of a state.
    explicit BitBoardSlide(const BoardState& layout) {
        for (const BoardState::Vehicle& v : layout.Vehicles())
            if (v.onBoard && std::find(_colors.begin(), _colors.end(), v.color) == _colors.end())
                _colors.push_back(v.color);
        std::sort(_colors.begin(), _colors.end());
        for (int d = 0; d < 4; ++d) Prepare(layout, d);
    }

    int ColorCount() const { return static_cast<int>(_colors.size()); }
    ColorType ColorAt(int index) const { return _colors[static_cast<std::size_t>(index)]; }
    int ColorIndexOf(ColorType color) const {
        return static_cast<int>(std::find(_colors.begin(), _colors.end(), color) - _colors.begin());
    }

    // The masks (ColorCount of them) of the layout's vehicles on board; the
    // layout is the one the slide was built from, its vehicles maybe moved.
    void Start(const BoardState& layout, Mask* state) const {
        std::fill(state, state + ColorCount(), Mask{});
        for (const BoardState::Vehicle& v : layout.Vehicles())
            if (v.onBoard) state[ColorIndexOf(v.color)].Set(layout.IndexOf(v.cell));
    }

    // Plays a swipe from `from` into `to` (ColorCount masks each, not the
    // same memory); answers whether any vehicle moved or left. Each exit that
    // took a vehicle gets its flag in exitsUsed (one per layout exit) set.
    bool Play(const Mask* from, MoveDirection swipe, Mask* to, std::vector<bool>& exitsUsed) const {
        const Line& line = _lines[DirectionIndex(swipe)];
        const CellLine* cells = _cells.data() + line.cells;
        const int colors = ColorCount();
        Mask occupied;
        for (int c = 0; c < colors; ++c) occupied |= from[c];
        // How many leading vehicles each exit takes from its line: those
        // ahead of the first one it refuses.
        int taking[Mask::kCells];
        for (std::size_t i = 0; i < line.stops.size(); ++i) {
            const ExitStop& stop = line.stops[i];
            const Mask waiting = occupied & stop.line;
            const Mask refused = Without(waiting, from[stop.color]);
            if (!refused.Any()) {
                taking[i] = waiting.Count();
            } else {
                const int first = line.forward ? refused.Highest() : refused.Lowest();
                taking[i] = (waiting & cells[first].ahead).Count();
            }
            if (taking[i] > 0) exitsUsed[static_cast<std::size_t>(stop.exit)] = true;
        }
        bool changed = false;
        for (int c = 0; c < colors; ++c) {
            Mask placed;
            for (int w = 0; w < Words; ++w) {
                for (std::uint64_t bits = from[c].words[static_cast<std::size_t>(w)]; bits != 0; bits &= bits - 1) {
                    const CellLine& at = cells[w * 64 + std::countr_zero(bits)];
                    int ahead = (occupied & at.ahead).Count();
                    if (at.stop >= 0) {
                        if (ahead < taking[at.stop]) continue;  // taken by the exit
                        ahead -= taking[at.stop];
                    }
                    placed.Set(at.end - ahead * line.delta);
                }
            }
            changed = changed || !(placed == from[c]);
            to[c] = placed;
        }
        return changed;
    }

private:
    // Where a vehicle in a cell packs to, for one swipe.
    struct CellLine {
        Mask ahead;     // the cells between it and its stop, the stop's cell included
        int end = 0;    // the stop's cell: where the leading vehicle ends
        int stop = -1;  // the line's ExitStop, or -1
    };
    // The cell in front of an exit, and the cells that pack against it.
    struct ExitStop {
        int exit;   // into the layout's exits
        int color;  // the colour it takes
        Mask line;
    };
    // One swipe direction.
    struct Line {
        bool forward = true;  // the swipe moves towards higher cell indices
        int delta = 1;        // the index step of the swipe
        std::size_t cells = 0;  // its first CellLine in _cells
        std::vector<ExitStop> stops;
    };

    static int DirectionIndex(MoveDirection swipe) {
        for (int d = 0; d < 4; ++d)
            if (kDirections[d] == swipe) return d;
        return 0;
    }

    void Prepare(const BoardState& layout, int d) {
        const MoveDirection swipe = kDirections[d];
        const Engine::Vec2i step = BoardStepOf(swipe);
        Line& line = _lines[d];
        line.delta = step.x * layout.Columns() + step.y;
        line.forward = line.delta > 0;
        line.cells = _cells.size();
        const int count = layout.CellCount();
        _cells.resize(_cells.size() + static_cast<std::size_t>(count));
        // A vehicle in a cell of canStep goes on to the next one if it is free.
        std::vector<bool> canStep(static_cast<std::size_t>(count), false);
        std::vector<int> stopAt(static_cast<std::size_t>(count), -1);
        for (int index = 0; index < count; ++index) {
            const Engine::Vec2i cell = layout.CellOf(index);
            const Engine::Vec2i next = cell + step;
            if (layout.IsHole(cell) || !layout.Contains(next) || layout.IsHole(next)) continue;
            if (HasFarWall(layout.WallsAt(cell), swipe) || HasNearWall(layout.WallsAt(next), swipe)) continue;
            const int exit = layout.ExitIndexAt(next);
            if (exit < 0) {
                canStep[static_cast<std::size_t>(index)] = true;
                continue;
            }
            const BoardState::Exit& e = layout.Exits()[static_cast<std::size_t>(exit)];
            for (int c = 0; c < ColorCount(); ++c) {
                if (!ExitTakes(e.color, e.direction, _colors[static_cast<std::size_t>(c)], swipe)) continue;
                stopAt[static_cast<std::size_t>(index)] = static_cast<int>(line.stops.size());
                line.stops.push_back({exit, c, Mask{}});
                break;  // an exit takes one colour
            }
        }
        for (int index = 0; index < count; ++index) {
            if (layout.IsHole(layout.CellOf(index))) continue;
            CellLine& at = _cells[line.cells + static_cast<std::size_t>(index)];
            int end = index;
            for (; canStep[static_cast<std::size_t>(end)]; end += line.delta) at.ahead.Set(end + line.delta);
            at.end = end;
            at.stop = stopAt[static_cast<std::size_t>(end)];
            if (at.stop >= 0) line.stops[static_cast<std::size_t>(at.stop)].line.Set(index);
        }
    }

    std::vector<ColorType> _colors;
    Line _lines[4];
    std::vector<CellLine> _cells;  // per swipe direction, per cell
};

}  // namespace Kestrel
