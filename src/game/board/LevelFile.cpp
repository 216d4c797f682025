/*
 * Answers cell questions: holes by a linear search of the list, the board by half-open row and
 * column ranges.
 */
#include "game/board/LevelFile.h"

#include <algorithm>

namespace Kestrel {

bool LevelFile::IsHole(const Engine::Vec2i& cell) const {
    return std::find(holes.begin(), holes.end(), cell) != holes.end();
}

bool LevelFile::IsOnBoard(const Engine::Vec2i& cell) const {
    return cell.x >= 0 && cell.x < rows && cell.y >= 0 && cell.y < columns;
}

}  // namespace Kestrel
