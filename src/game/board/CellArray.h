#pragma once

// The board's cells, rows by columns.

#include <cstddef>
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/board/Cell.h"

namespace Kestrel {

// The board: rows x columns cells, indexed [row, column] (a board position
// is a Vec2i with x = row, y = column). Row-major, so a walk along a row
// stays in one stretch of memory.
class CellArray {
public:
    CellArray() = default;
    CellArray(int rows, int columns)
        : _rows(rows), _columns(columns), _cells(static_cast<std::size_t>(rows) * columns) {}

    int RowCount() const { return _rows; }
    int ColumnCount() const { return _columns; }
    bool IsEmpty() const { return _rows == 0 || _columns == 0; }
    bool Contains(Engine::Vec2i position) const {
        return position.x >= 0 && position.x < _rows && position.y >= 0 && position.y < _columns;
    }

    // Positions must be inside the board (Contains).
    Cell& operator[](Engine::Vec2i position) { return _cells[Index(position)]; }
    const Cell& operator[](Engine::Vec2i position) const { return _cells[Index(position)]; }
    Cell& At(int row, int column) { return (*this)[{row, column}]; }
    const Cell& At(int row, int column) const { return (*this)[{row, column}]; }

private:
    std::size_t Index(Engine::Vec2i position) const {
        return static_cast<std::size_t>(position.x) * _columns + position.y;
    }

    int _rows = 0;
    int _columns = 0;
    std::vector<Cell> _cells;
};

}  // namespace Kestrel
