#pragma once

// The game's value board for the slide rules (CompactSlideBoard), built cell
// by cell for a test case, and counting what the rules ask of it.

#include <map>
#include <utility>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/BoardState.h"
#include "game/movement/CompactSlideBoard.h"

namespace Kestrel::Testing {

struct CompactBoardLayout {
    CompactBoardLayout(int rows, int columns) : layout(rows, columns, false) {}
    BoardState layout;
};

class CompactBoard : private CompactBoardLayout, public CompactSlideBoard {
public:
    CompactBoard(int rows, int columns) : CompactBoardLayout(rows, columns), CompactSlideBoard(layout) {}

    void Hole(Engine::Vec2i cell) { layout.SetHole(cell); }
    void Wall(Engine::Vec2i cell, int side) { layout.AddFence(cell, static_cast<Kestrel::Wall>(side)); }
    void AddExit(Engine::Vec2i cell, ColorType color, MoveDirection direction) {
        layout.AddExit({cell, color, direction, 0});
    }

    ExitAnswer AskExit(Engine::Vec2i cell, Vehicle vehicle, MoveDirection d) {
        const ExitAnswer answer = CompactSlideBoard::AskExit(cell, vehicle, d);
        if (answer != ExitAnswer::NoExit) ++asks[{layout.IndexOf(cell), vehicle}];
        return answer;
    }
    void ReportStranded(Vehicle vehicle, Engine::Vec2i) { stranded.push_back(vehicle); }

    // How often each exit was asked about each vehicle: (cell index, vehicle).
    std::map<std::pair<int, Vehicle>, int> asks;
    std::vector<Vehicle> stranded;
};

}  // namespace Kestrel::Testing
