#pragma once

// Plays swipes on a value board with the game's slide rules (SlideRules over
// CompactSlideBoard): every vehicle slides at once, trains follow, exits take
// the vehicles they accept. One BoardSlide keeps its buffers between swipes,
// so playing a swipe allocates nothing (beyond the rules' stack for trains).

#include <cstdint>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/BoardState.h"
#include "game/board/MoveDirection.h"
#include "game/movement/CompactSlideBoard.h"
#include "game/movement/SlideResultTable.h"
#include "game/movement/SlideRules.h"

namespace Kestrel {

// The board step (row delta, column delta) of a swipe.
Engine::Vec2i BoardStepOf(MoveDirection swipe);

class BoardSlide {
public:
    // `layout` must outlive the slide; its vehicles on board are the start.
    explicit BoardSlide(const BoardState& layout);

    CompactSlideBoard& Board() { return _board; }
    const CompactSlideBoard& Board() const { return _board; }

    // Plays one swipe on Board(); answers whether any vehicle moved or left.
    bool Play(MoveDirection swipe);
    // The exit (index into the layout's exits) that took the vehicle in the
    // last swipe, or -1.
    int ExitTaking(CompactSlideBoard::Vehicle vehicle) const { return _exitTaking[vehicle - 1]; }

private:
    CompactSlideBoard _board;
    SlideResultTable<CompactSlideBoard::Result> _table;
    SlideRules<CompactSlideBoard, SlideResultTable<CompactSlideBoard::Result>> _rules;
    std::vector<CompactSlideBoard::Result> _results;
    std::vector<int> _exitTaking;
    std::vector<std::uint8_t> _moving;
};

// Plays one swipe on the board itself: vehicles move or leave (onBoard turns
// false, their cell is where they left). Answers whether anything changed.
bool PlaySwipe(BoardState& board, MoveDirection swipe);

}  // namespace Kestrel
