/*
 * Draws levels from the caller's random generator and turns a level into the JSON text of a level
 * file. An attempt deals shuffled cells to holes, then exits, then vehicles, so no two of these
 * share a cell; fences and tuning come after. The validator has the last word: an attempt it
 * refuses is dropped and a new one drawn. All randomness comes from the one generator, so adding
 * or moving a draw changes the levels that follow for the same seed.
 */
#include "soak/RandomLevel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/EnumNames.h"
#include "game/board/LevelFileError.h"
#include "game/board/LevelFileValidator.h"

namespace Kestrel::Soak {

namespace {

using Engine::Vec2i;

constexpr ColorType kColors[] = {ColorType::Red, ColorType::Green, ColorType::Blue, ColorType::Yellow,
                                 ColorType::Black, ColorType::White, ColorType::Pink};
constexpr MoveDirection kDirections[] = {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left,
                                         MoveDirection::Right};
constexpr Wall kSides[] = {Wall::Up, Wall::Down, Wall::Left, Wall::Right};

int Between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
float Between(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}
// Both ends of the integer range are inclusive, hence N - 1 as the highest index.
template <class T, std::size_t N>
T Pick(std::mt19937& random, const T (&values)[N]) {
    return values[static_cast<std::size_t>(Between(random, 0, static_cast<int>(N) - 1))];
}

// The direction out of the board from an edge cell, if it is one.
MoveDirection Outwards(const LevelFile& level, Vec2i cell, std::mt19937& random) {
    // x is the row and y the column, with row 0 at the bottom. A corner has two ways out and one
    // is drawn: cell (0, 0) gives Down or Left. An inner cell has none and gets any direction.
    std::vector<MoveDirection> out;
    if (cell.x == 0) out.push_back(MoveDirection::Down);
    if (cell.x == level.rows - 1) out.push_back(MoveDirection::Up);
    if (cell.y == 0) out.push_back(MoveDirection::Left);
    if (cell.y == level.columns - 1) out.push_back(MoveDirection::Right);
    if (out.empty()) return Pick(random, kDirections);
    return out[static_cast<std::size_t>(Between(random, 0, static_cast<int>(out.size()) - 1))];
}

// Turns the validator's exception into a yes or no; an exception of another type still passes
// through.
bool IsValid(const LevelFile& level) {
    try {
        LevelFileValidator::Check(level, level.name);
        return true;
    } catch (const LevelFileError&) {
        return false;
    }
}

LevelFile Attempt(std::mt19937& random, const std::string& name) {
    LevelFile level;
    level.name = name;
    level.rows = Between(random, 2, kMaxSide);
    level.columns = Between(random, 2, kMaxSide);
    level.rampExits = Between(random, 0, 1) == 1;

    std::vector<Vec2i> free;
    for (int row = 0; row < level.rows; ++row)
        for (int column = 0; column < level.columns; ++column) free.push_back({row, column});
    // Shuffling once and then taking from the back gives random cells without repeats.
    std::shuffle(free.begin(), free.end(), random);
    auto take = [&free]() {
        Vec2i cell = free.back();
        free.pop_back();
        return cell;
    };
    const int cells = level.rows * level.columns;
    // At most a sixth of the cells: up to 16 holes on a 10 x 10 board, none on 2 x 2. The loop
    // stops at two free cells, which leaves one for an exit and one for a vehicle.
    const int holes = Between(random, 0, cells / 6);
    for (int i = 0; i < holes && free.size() > 2; ++i) level.holes.push_back(take());

    const int colours = Between(random, 1, 4);
    // One cell is held back for a vehicle. At least two are free here, so there is always at least
    // one exit for the vehicles to take a colour from.
    const int exits = std::min(Between(random, 1, 4), static_cast<int>(free.size()) - 1);
    for (int i = 0; i < exits; ++i) {
        const Vec2i cell = take();
        // Mostly on the edge facing out, as designers place them; sometimes anywhere.
        const MoveDirection direction = Between(random, 0, 3) == 0 ? Pick(random, kDirections)
                                                                   : Outwards(level, cell, random);
        // Colours repeat once they run out: three exits with two colours become red, green, red.
        level.exits.push_back({cell, kColors[i % colours], direction, Between(random, 1, 5)});
    }
    // Each vehicle takes its colour from one of the exits, so none is left without an exit of its
    // colour.
    const int vehicles = std::min({Between(random, 1, kMaxVehicles), static_cast<int>(free.size())});
    for (int i = 0; i < vehicles; ++i)
        level.vehicles.push_back({"v" + std::to_string(i), take(), level.exits[static_cast<std::size_t>(
                                                                        Between(random, 0, exits - 1))].color,
                                  Pick(random, kDirections)});
    // Fences last, each kept only if the validator takes it (no duplicate,
    // no fence facing nothing it could stop).
    const int fences = Between(random, 0, cells / 5);
    for (int i = 0; i < fences; ++i) {
        level.fences.push_back({{Between(random, 0, level.rows - 1), Between(random, 0, level.columns - 1)},
                                Pick(random, kSides)});
        // The whole level is checked with the new fence at the end of the list, so a refusal
        // removes just that fence.
        if (!IsValid(level)) level.fences.pop_back();
    }
    // Each time is set in about half the levels; one left unset stays out of the level file too.
    if (Between(random, 0, 1)) level.tuning.travelTime = Between(random, 0.02f, 0.6f);
    if (Between(random, 0, 1)) level.tuning.awaitTime = Between(random, 0.0f, 0.4f);
    if (Between(random, 0, 1)) level.tuning.waitSeconds = Between(random, 0.0f, 1.0f);
    // Fewer, shorter turns keep the soak quick; the defaults are tried too.
    if (!level.tuning.travelTime && Between(random, 0, 3) != 0) level.tuning.travelTime = 0.1f;
    return level;
}

}  // namespace

LevelFile RandomLevel(std::mt19937& random, const std::string& name) {
    // The generator has moved on after a refused attempt, so the next one differs.
    for (;;) {
        LevelFile level = Attempt(random, name);
        if (IsValid(level)) return level;
    }
}

// The ordered JSON type keeps keys in the order they are added. Lists start as explicit arrays so
// that an empty one is written as [] and not null.
std::string LevelFileText(const LevelFile& level) {
    using Json = nlohmann::ordered_json;
    auto cell = [](Vec2i at) { return Json::array({at.x, at.y}); };
    auto name = [](auto value) { return std::string(Engine::EnumName(value)); };
    Json file = {{"format", LevelFile::kFormat}, {"name", level.name}, {"rows", level.rows},
                 {"columns", level.columns}, {"rampExits", level.rampExits}};
    Json holes = Json::array();
    for (const Vec2i& hole : level.holes) holes.push_back(cell(hole));
    file["holes"] = holes;
    Json fences = Json::array();
    for (const auto& fence : level.fences) fences.push_back({{"cell", cell(fence.cell)}, {"side", name(fence.side)}});
    file["fences"] = fences;
    Json exits = Json::array();
    for (const auto& exit : level.exits)
        exits.push_back({{"cell", cell(exit.cell)}, {"color", name(exit.color)}, {"direction", name(exit.direction)},
                         {"places", exit.places}});
    file["exits"] = exits;
    Json vehicles = Json::array();
    for (const auto& vehicle : level.vehicles)
        vehicles.push_back({{"id", vehicle.id}, {"cell", cell(vehicle.cell)}, {"color", name(vehicle.color)},
                            {"facing", name(vehicle.facing)}});
    file["vehicles"] = vehicles;
    Json tuning = Json::object();
    if (level.tuning.travelTime) tuning["travelTime"] = *level.tuning.travelTime;
    if (level.tuning.awaitTime) tuning["awaitTime"] = *level.tuning.awaitTime;
    if (level.tuning.waitSeconds) tuning["waitSeconds"] = *level.tuning.waitSeconds;
    // The tuning object appears only when at least one time is set.
    if (!tuning.empty()) file["tuning"] = tuning;
    return file.dump(2) + "\n";
}

}  // namespace Kestrel::Soak
