/*
 * Searches for a board whose shortest solution has at least the requested number of swipes.
 * Generate refuses a bad request first, then for each restart lets Builder lay out a board and
 * Prover solve it, and climbs by solving changed copies until the depth is enough or the steps run
 * out. One Random, seeded once, feeds Builder through all restarts, so what a draw gives depends
 * on how many came before it. Prover finishes a level in place before checking it, which is why
 * the level handed back already has its ids, exit places and tuning.
 */
#include "tools/LevelGenerator.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/EnumNames.h"
#include "game/board/BoardState.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileReader.h"
#include "game/board/LevelFileValidator.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel::Tools {

namespace {

using Engine::Vec2i;

// SplitMix64: small, fast and the same on every platform and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    // Each call moves the state on, so one draw more or less anywhere shifts all later ones and
    // can give a seed another level. The unsigned arithmetic wraps by definition.
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1; a bound of 0 or less gives 0 without drawing, which also keeps the
    // modulo from dividing by zero.
    int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    std::uint64_t _state;
};

constexpr MoveDirection kFacings[4] = {MoveDirection::Up, MoveDirection::Right, MoveDirection::Down, MoveDirection::Left};
constexpr Wall kSides[4] = {Wall::Up, Wall::Right, Wall::Down, Wall::Left};

std::string Lower(std::string_view name) {
    std::string text(name);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class Builder {
public:
    Builder(const LevelGenerator::Request& request, Random& random) : _request(request), _random(random) {}

    // The ground of a fresh board: exits, holes and fences, no vehicles yet.
    LevelFile Ground() {
        LevelFile level;
        level.rows = _request.rows;
        level.columns = _request.columns;
        level.rampExits = _random.OneIn(3);
        // Exits go first because IsFree keeps holes off them; fences come last because AddFence
        // skips holes.
        for (int color = 0; color < _request.colors; ++color) AddExit(level, static_cast<ColorType>(color));
        if (_request.colors <= 4 && _random.OneIn(3)) AddExit(level, static_cast<ColorType>(_random.Below(_request.colors)));
        const int cells = level.rows * level.columns;
        // On 36 cells Below(4) asks for 0 to 3 holes; a draw that hits a taken cell is not
        // repeated, so fewer may result.
        for (int holes = _random.Below(cells / 10 + 1); holes > 0; --holes) {
            const Vec2i cell = RandomCell(level);
            if (IsFree(level, cell)) level.holes.push_back(cell);
        }
        for (int fences = _random.Below(cells / 4 + 1); fences > 0; --fences) AddFence(level);
        return level;
    }

    // One more vehicle of the colour, on a free cell; false when none was found.
    bool AddVehicle(LevelFile& level, ColorType color) {
        for (int tries = 0; tries < 50; ++tries) {
            const Vec2i cell = RandomCell(level);
            if (!IsFree(level, cell)) continue;
            level.vehicles.push_back({"", cell, color, kFacings[_random.Below(4)]});
            return true;
        }
        return false;
    }

    // One small change: a vehicle moves, a fence comes or goes, a hole moves.
    LevelFile Changed(LevelFile level) {
        // The level is a copy, so the caller's board survives a bad change. Two of the five draws
        // move a vehicle. Vehicles keep their number, colours and facings, so the request still
        // holds, and a draw that finds its cell taken or nothing to move or remove returns the
        // board unchanged.
        switch (_random.Below(5)) {
            case 0:
            case 1: {
                if (level.vehicles.empty()) break;
                const Vec2i cell = RandomCell(level);
                if (IsFree(level, cell)) level.vehicles[static_cast<std::size_t>(_random.Below(static_cast<int>(level.vehicles.size())))].cell = cell;
                break;
            }
            case 2: AddFence(level); break;
            case 3:
                if (!level.fences.empty()) level.fences.erase(level.fences.begin() + _random.Below(static_cast<int>(level.fences.size())));
                break;
            case 4: {
                const Vec2i cell = RandomCell(level);
                if (!IsFree(level, cell)) break;
                if (!level.holes.empty() && _random.OneIn(2))
                    level.holes[static_cast<std::size_t>(_random.Below(static_cast<int>(level.holes.size())))] = cell;
                else
                    level.holes.push_back(cell);
                std::erase_if(level.fences, [&](const LevelFile::Fence& f) { return f.cell == cell; });
                break;
            }
        }
        return level;
    }

private:
    // x is the row and y the column. Braces evaluate left to right, so the row is drawn first
    // whatever the compiler; that order must hold for a seed to repeat.
    Vec2i RandomCell(const LevelFile& level) { return {_random.Below(level.rows), _random.Below(level.columns)}; }

    static bool IsFree(const LevelFile& level, const Vec2i& cell) {
        if (level.IsHole(cell)) return false;
        for (const auto& exit : level.exits)
            if (exit.cell == cell) return false;
        for (const auto& vehicle : level.vehicles)
            if (vehicle.cell == cell) return false;
        return true;
    }

    void AddExit(LevelFile& level, ColorType color) {
        for (int tries = 0; tries < 50; ++tries) {
            LevelFile::Exit exit;
            exit.color = color;
            switch (_random.Below(4)) {
                // Rows count upwards: with 6 rows an exit facing Up lies in row 5 and one facing
                // Down in row 0.
                case 0: exit.cell = {level.rows - 1, _random.Below(level.columns)}; exit.direction = MoveDirection::Up; break;
                case 1: exit.cell = {_random.Below(level.rows), level.columns - 1}; exit.direction = MoveDirection::Right; break;
                case 2: exit.cell = {0, _random.Below(level.columns)}; exit.direction = MoveDirection::Down; break;
                default: exit.cell = {_random.Below(level.rows), 0}; exit.direction = MoveDirection::Left; break;
            }
            if (!IsFree(level, exit.cell)) continue;
            level.exits.push_back(exit);
            return;
        }
    }

    void AddFence(LevelFile& level) {
        const Vec2i cell = RandomCell(level);
        if (level.IsHole(cell)) return;
        level.fences.push_back({cell, kSides[_random.Below(4)]});
    }

    const LevelGenerator::Request& _request;
    Random& _random;
};

// Ids, places and tuning as a finished level file has them; fences on one
// physical side are kept once.
void Finish(LevelFile& level, std::uint64_t seed) {
    level.name = "Generated " + std::to_string(seed);
    std::map<ColorType, int> counts;
    // Ids are rebuilt from scratch, numbered per colour from 1, so finishing a level again after a
    // change leaves no stale or double id.
    for (auto& vehicle : level.vehicles) vehicle.id = Lower(Engine::EnumName(vehicle.color)) + std::to_string(++counts[vehicle.color]);
    // A colour's exits each get places for all its vehicles, up to kMaxPlaces; the lower bound
    // gives an exit without vehicles one place.
    for (auto& exit : level.exits) exit.places = std::clamp(counts[exit.color], 1, LevelFileReader::kMaxPlaces);
    std::set<std::pair<std::pair<int, int>, int>> seen;
    std::erase_if(level.fences, [&](const LevelFile::Fence& f) {
        Vec2i cell = f.cell;
        Wall side = f.side;
        // Down of cell (3, 2) is Up of (2, 2), and Left of (3, 2) is Right of (3, 1). Only the
        // local copies change, so the first fence on a side stays as it was written.
        if (side == Wall::Down) { cell.x -= 1; side = Wall::Up; }
        if (side == Wall::Left) { cell.y -= 1; side = Wall::Right; }
        return !seen.insert({{cell.x, cell.y}, static_cast<int>(side)}).second;
    });
    std::sort(level.holes.begin(), level.holes.end(), [](const Vec2i& a, const Vec2i& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    level.holes.erase(std::unique(level.holes.begin(), level.holes.end()), level.holes.end());
    level.tuning.travelTime = 0.08f;
    level.tuning.awaitTime = 0.15f;
    level.tuning.waitSeconds = 0.5f;
}

// Proves levels with the solver and keeps count of the work, for a progress line.
class Prover {
public:
    Prover(std::uint64_t seed, const LevelGenerator::Progress& progress) : _seed(seed), _progress(progress) {}

    // The shortest solution's length, or -1 when the level is refused,
    // cannot be finished or is not proved within the budget of states.
    int Depth(LevelFile& level, std::size_t budget, std::string* solution = nullptr) {
        // The validator and the solver must see ids and places that fit the present vehicles, so
        // this runs on each call and changes the caller's level.
        Finish(level, _seed);
        try {
            LevelFileValidator::Check(level, "generated");
        } catch (const LevelFileError&) {
            return -1;
        }
        BoardSolver::Options options;
        options.maxStates = budget;
        const BoardSolver::Answer answer = BoardSolver::Solve(BoardState::FromLevel(level), options);
        _states += answer.states;
        if (_progress) _progress(_boards, _states);
        if (answer.verdict != BoardSolver::Verdict::Solved) return -1;
        if (solution) {
            solution->clear();
            for (MoveDirection swipe : answer.swipes) solution->push_back(SwipeLetter(swipe));
        }
        return static_cast<int>(answer.swipes.size());
    }

    void NextBoard() { ++_boards; }

private:
    std::uint64_t _seed;
    const LevelGenerator::Progress& _progress;
    int _boards = 0;
    std::size_t _states = 0;
};

}  // namespace

std::string LevelGenerator::Refusal(const Request& r) {
    auto side = [](int value) { return value >= 2 && value <= kMaxSide; };
    if (!side(r.rows)) return "--rows must be between 2 and " + std::to_string(kMaxSide);
    if (!side(r.columns)) return "--columns must be between 2 and " + std::to_string(kMaxSide);
    if (r.colors < 1 || r.colors > 7) return "--colors must be between 1 and 7";
    if (r.vehicles < r.colors) return "--vehicles must be at least --colors, so every colour has a vehicle";
    // Both sides are already limited to 16 here, so the product cannot overflow. The halving
    // rounds down: a 5 by 5 board takes at most 12 vehicles.
    if (r.vehicles > r.rows * r.columns / 2) return "--vehicles must be at most half the cells of the board";
    if (r.minSwipes < 1) return "--min-swipes must be at least 1";
    return {};
}

LevelGenerator::Result LevelGenerator::Generate(const Request& request, const Progress& progress) {
    Result result;
    if (result.failure = Refusal(request); !result.failure.empty()) return result;
    Random random(request.seed);
    Builder builder(request, random);
    Prover prover(request.seed, progress);
    for (int restart = 0; restart < kRestarts; ++restart) {
        prover.NextBoard();
        LevelFile best = builder.Ground();
        // Colours take turns: 5 vehicles in 3 colours give 2, 2 and 1. A failed AddVehicle shows
        // up in the count below.
        for (int i = 0; i < request.vehicles; ++i) builder.AddVehicle(best, static_cast<ColorType>(i % request.colors));
        if (static_cast<int>(best.vehicles.size()) != request.vehicles) continue;
        int depth = prover.Depth(best, kStateBudget);
        if (depth < 0) continue;
        for (int step = 0; step < kClimbSteps && depth < request.minSwipes; ++step) {
            LevelFile next = builder.Changed(best);
            const int nextDepth = prover.Depth(next, kStateBudget);
            // An unusable change has depth -1 and loses to the depth kept here, which is 0 or
            // more. Equal depth is accepted, so the climb can cross flat stretches where no single
            // change helps.
            if (nextDepth >= depth) {
                best = std::move(next);
                depth = nextDepth;
            }
        }
        if (depth >= request.minSwipes) {
            // Solved once more because the climb did not ask for the letters; it has to happen
            // before best is moved away.
            result.swipes = prover.Depth(best, kStateBudget, &result.solution);
            result.level = std::move(best);
            return result;
        }
    }
    // Reached only after all restarts, at worst 400 x 301 = 120,400 solves; level stays empty.
    result.failure = "found no level needing " + std::to_string(request.minSwipes) + " swipes within " +
                     std::to_string(kRestarts) + " boards of " + std::to_string(kClimbSteps) + " changes each";
    return result;
}

}  // namespace Kestrel::Tools
