#pragma once

// The slide rules in bit-board form, for the solver's inner loop: a state is
// one CellMask per vehicle colour, and a swipe moves whole lines at once.
//
// It is the rules of SlideRules.h restated, not new ones: in every line each
// vehicle slides until something stops it and the ones behind follow as a
// train, so the vehicles between two stops pack against the far stop in their
// order; an exit at that stop takes the leading vehicles it accepts
// (ExitTakes) and the first one it refuses waits in front of it. Stops are the
// board's edge, holes, walls (the same HasNearWall / HasFarWall tests) and
// exits. Here that is done by letting every vehicle with a free cell ahead
// step once, all at the same time, and letting the exits take the vehicles in
// front of them, until nothing changes: O(cells / 64) per step, as many steps
// as the longest slide (plus one per vehicle an exit takes from a train).
// Tests compare every successor with BoardSlide's on thousands of random
// boards.
//
// Only for boards it Supports: up to 64 * Words cells, fewer than 64 columns,
// and no vehicle standing on a hole or an exit (the rules never move one
// there, so every state reached from such a start qualifies too).

#include <algorithm>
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
        return std::all_of(layout.Vehicles().begin(), layout.Vehicles().end(), [&](const BoardState::Vehicle& v) {
            return !v.onBoard ||
                   (layout.Contains(v.cell) && !layout.IsHole(v.cell) && layout.ExitIndexAt(v.cell) < 0);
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

    // The masks (ColorCount of them) of the layout's vehicles on board.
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
        const int colors = ColorCount();
        std::copy(from, from + colors, to);
        Mask taken[kMaxColors];
        bool exits = false;
        for (;;) {
            Mask occupied;
            for (int c = 0; c < colors; ++c) occupied |= to[c];
            const Mask free = Without(line.canStep, line.forward ? occupied.Down(line.shift) : occupied.Up(line.shift));
            bool changed = false;
            for (int c = 0; c < colors; ++c) {
                const Mask moving = to[c] & free;
                if (!moving.Any()) continue;
                to[c] ^= moving;
                to[c] |= line.forward ? moving.Up(line.shift) : moving.Down(line.shift);
                changed = true;
            }
            for (const ExitFront& front : line.fronts) {
                const Mask leaving = to[front.color] & front.cells;
                if (!leaving.Any()) continue;
                to[front.color] ^= leaving;
                taken[front.color] |= leaving;
                changed = exits = true;
            }
            if (!changed) break;
        }
        if (exits)
            for (const ExitCell& exit : line.exits)
                if (taken[exit.color].Test(exit.front)) exitsUsed[static_cast<std::size_t>(exit.index)] = true;
        return !std::equal(from, from + colors, to);
    }

private:
    static constexpr int kMaxColors = static_cast<int>(ColorType::Pink) + 1;

    // The cells in front of exits that take vehicles of one colour.
    struct ExitFront {
        int color;
        Mask cells;
    };
    struct ExitCell {
        int index;  // into the layout's exits
        int front;  // the cell a vehicle leaves from
        int color;
    };
    // One swipe direction.
    struct Line {
        bool forward = true;  // the swipe moves towards higher cell indices
        int shift = 1;
        Mask canStep;  // a vehicle here may step on if the next cell is free
        std::vector<ExitFront> fronts;
        std::vector<ExitCell> exits;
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
        const int delta = step.x * layout.Columns() + step.y;
        line.forward = delta > 0;
        line.shift = std::max(1, delta > 0 ? delta : -delta);
        for (int index = 0; index < layout.CellCount(); ++index) {
            const Engine::Vec2i cell = layout.CellOf(index);
            const Engine::Vec2i next = cell + step;
            if (layout.IsHole(cell) || !layout.Contains(next) || layout.IsHole(next)) continue;
            if (HasFarWall(layout.WallsAt(cell), swipe) || HasNearWall(layout.WallsAt(next), swipe)) continue;
            const int exit = layout.ExitIndexAt(next);
            if (exit < 0) {
                line.canStep.Set(index);
                continue;
            }
            const BoardState::Exit& e = layout.Exits()[static_cast<std::size_t>(exit)];
            for (int c = 0; c < ColorCount(); ++c) {
                if (!ExitTakes(e.color, e.direction, _colors[static_cast<std::size_t>(c)], swipe)) continue;
                line.exits.push_back({exit, index, c});
                auto front = std::find_if(line.fronts.begin(), line.fronts.end(),
                                          [c](const ExitFront& f) { return f.color == c; });
                if (front == line.fronts.end()) front = line.fronts.insert(line.fronts.end(), ExitFront{c, Mask{}});
                front->cells.Set(index);
            }
        }
    }

    std::vector<ColorType> _colors;
    Line _lines[4];
};

}  // namespace Kestrel
