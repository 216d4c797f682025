/*
 * Checks a parsed level in one pass and throws a LevelFileError at the first fault. Each check
 * leaves behind what later ones need: the hole check fills the map of holes that the edge check
 * and the ground test read, and the exit check fills the map of exits that the vehicle check
 * reads. The order of the calls in Run is therefore part of the rules, not only of the messages.
 * Throughout, a cell's x is its row and its y is its column.
 */
#include "game/board/LevelFileValidator.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/data/EnumNames.h"
#include "game/board/LevelFileError.h"

namespace Kestrel {

namespace {

using Engine::Vec2i;

// Texts are appended step by step: GCC 12 misreads `"[" + std::string` at -O3
// as an overlapping copy.
std::string CellText(const Vec2i& cell) {
    std::string text = "[";
    return text.append(std::to_string(cell.x)).append(", ").append(std::to_string(cell.y)).append("]");
}

// Builds the place of a list entry, counted from 0: the third fence is "/fences/2". Callers append
// "/cell" or "/id" to point at one member of it.
std::string At(std::string_view list, std::size_t index) {
    std::string pointer = "/";
    return pointer.append(list).append("/").append(std::to_string(index));
}

// A fence between two cells is one fence whichever of them carries it, so it
// is keyed by the lower cell of the pair and the side facing the other.
std::pair<Vec2i, Wall> PhysicalFence(const LevelFile::Fence& fence) {
    // Up on [1, 2] stays as it is, and Down on [2, 2] becomes [1, 2] with Up, so both give the
    // same key. Down in row 0 gives row -1, which is harmless because the result serves only as a
    // key and is never looked up on the board.
    switch (fence.side) {
        case Wall::Down: return {fence.cell + Vec2i{-1, 0}, Wall::Up};
        case Wall::Left: return {fence.cell + Vec2i{0, -1}, Wall::Right};
        default: return {fence.cell, fence.side};
    }
}

// Orders cells by row, then by column, so that they can be map keys; two cells count as equal only
// if both numbers match.
struct CellOrder {
    bool operator()(const Vec2i& a, const Vec2i& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

class Checker {
public:
    Checker(const LevelFile& level, const std::string& fileName) : _level(level), _fileName(fileName) {}

    void Run() {
        CheckHoles();
        CheckEdges();
        CheckFences();
        CheckExits();
        CheckVehicles();
    }

private:
    // Always throws, so the code after a failed test may rely on the test having passed.
    [[noreturn]] void Fail(const std::string& place, const std::string& reason) const {
        throw LevelFileError(_fileName, place, reason);
    }

    void CheckOnBoard(const Vec2i& cell, const std::string& place) const {
        if (!_level.IsOnBoard(cell))
            Fail(place, CellText(cell) + " is outside the board of " + std::to_string(_level.rows) + " rows and " +
                            std::to_string(_level.columns) + " columns");
    }

    // Needs the finished map of holes, so it must not be used before CheckHoles has run. The board
    // test comes first, so a cell outside is reported as such.
    void CheckGround(const Vec2i& cell, const std::string& place) const {
        CheckOnBoard(cell, place);
        if (_holes.count(cell)) Fail(place, CellText(cell) + " is a hole");
    }

    void CheckHoles() {
        for (std::size_t i = 0; i < _level.holes.size(); ++i) {
            const auto& cell = _level.holes[i];
            CheckOnBoard(cell, At("holes", i));
            // emplace keeps the entry already there and returns it, so a repeated cell can name
            // the earlier one: with [0, 4] at 0 and again at 2, the fault is at /holes/2 and
            // points to /holes/0.
            auto [first, added] = _holes.emplace(cell, i);
            if (!added) Fail(At("holes", i), CellText(cell) + " is already a hole at " + At("holes", first->second));
        }
    }

    bool RowIsHoles(int row) const {
        for (int column = 0; column < _level.columns; ++column)
            if (!_holes.count({row, column})) return false;
        return true;
    }

    bool ColumnIsHoles(int column) const {
        for (int row = 0; row < _level.rows; ++row)
            if (!_holes.count({row, column})) return false;
        return true;
    }

    // Looks only at the four outermost lines; a row or column of holes further inside is accepted.
    // On a board of 5 columns, row 0 is refused only when all of [0, 0] to [0, 4] are holes.
    void CheckEdges() const {
        const std::string trim = " is only holes; trim the board instead";
        if (RowIsHoles(0)) Fail("/holes", "the bottom row (row 0)" + trim);
        if (RowIsHoles(_level.rows - 1)) Fail("/holes", "the top row (row " + std::to_string(_level.rows - 1) + ")" + trim);
        if (ColumnIsHoles(0)) Fail("/holes", "the left column (column 0)" + trim);
        if (ColumnIsHoles(_level.columns - 1))
            Fail("/holes", "the right column (column " + std::to_string(_level.columns - 1) + ")" + trim);
    }

    void CheckFences() {
        std::map<std::pair<Vec2i, Wall>, std::size_t, FenceOrder> fences;
        for (std::size_t i = 0; i < _level.fences.size(); ++i) {
            const auto& fence = _level.fences[i];
            // Only the cell that carries the fence must be ground; the cell on its other side may
            // be a hole or lie off the board.
            CheckGround(fence.cell, At("fences", i) + "/cell");
            auto [first, added] = fences.emplace(PhysicalFence(fence), i);
            if (!added)
                Fail(At("fences", i), "the " + std::string(Engine::EnumName(fence.side)) + " side of " + CellText(fence.cell) +
                                          " already has the fence " + At("fences", first->second));
        }
    }

    void CheckExits() {
        for (std::size_t i = 0; i < _level.exits.size(); ++i) {
            const std::string place = At("exits", i) + "/cell";
            const auto& cell = _level.exits[i].cell;
            CheckGround(cell, place);
            auto [first, added] = _exits.emplace(cell, i);
            if (!added) Fail(place, CellText(cell) + " already holds the exit " + At("exits", first->second));
        }
    }

    void CheckVehicles() const {
        if (_level.vehicles.empty()) Fail("/vehicles", "no vehicle at all; a level needs at least one");
        std::map<Vec2i, std::size_t, CellOrder> cells;
        std::map<std::string, std::size_t> ids;
        for (std::size_t i = 0; i < _level.vehicles.size(); ++i) {
            const auto& vehicle = _level.vehicles[i];
            const std::string place = At("vehicles", i) + "/cell";
            CheckGround(vehicle.cell, place);
            // Relies on CheckExits having filled the map. An exit and a vehicle are each unique in
            // their own list, so this is the one test that compares the two.
            if (auto exit = _exits.find(vehicle.cell); exit != _exits.end())
                Fail(place, CellText(vehicle.cell) + " holds the exit " + At("exits", exit->second) +
                                "; a vehicle cannot start on an exit");
            if (auto [first, added] = cells.emplace(vehicle.cell, i); !added)
                Fail(place, CellText(vehicle.cell) + " already holds the vehicle " + At("vehicles", first->second));
            // Ids are compared exactly, so "red1" and "Red1" are different vehicles.
            if (auto [first, added] = ids.emplace(vehicle.id, i); !added)
                Fail(At("vehicles", i) + "/id",
                     "\"" + vehicle.id + "\" is already the id of " + At("vehicles", first->second));
        }
    }

    // Compares the side after the cell, so fences on different sides of one cell remain separate
    // entries.
    struct FenceOrder {
        bool operator()(const std::pair<Vec2i, Wall>& a, const std::pair<Vec2i, Wall>& b) const {
            if (a.first != b.first) return CellOrder{}(a.first, b.first);
            return a.second < b.second;
        }
    };

    const LevelFile& _level;
    const std::string& _fileName;
    std::map<Vec2i, std::size_t, CellOrder> _holes;
    std::map<Vec2i, std::size_t, CellOrder> _exits;
};

}  // namespace

// The checker keeps references to both arguments, which is fine because it lives only for this
// statement; each call starts with empty maps.
void LevelFileValidator::Check(const LevelFile& level, const std::string& fileName) { Checker(level, fileName).Run(); }

}  // namespace Kestrel
