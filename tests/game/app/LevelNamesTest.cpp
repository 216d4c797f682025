// A shipped level's name promises what the player will meet: the colours it
// names are the colours of its vehicles, and a level named for ramps plays
// otherwise than it would without ramp exits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/data/EnumNames.h"
#include "game/board/BoardState.h"
#include "game/board/ColorType.h"
#include "game/board/LevelFile.h"
#include "game/board/LevelFileReader.h"
#include "game/movement/BoardSolver.h"
#include "support/ShippedLevels.h"

namespace Kestrel {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool NamesWord(const std::string& name, const std::string& word) {
    const std::string lower = Lower(name);
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
        if (startsWord) return true;
    }
    return false;
}

TEST(LevelNamesTest, TheColoursALevelNamesAreTheColoursOfItsVehicles) {
    for (const std::string& file : Testing::ShippedLevels()) {
        const LevelFile level = LevelFileReader::Read(file);
        std::set<ColorType> held;
        for (const auto& vehicle : level.vehicles) held.insert(vehicle.color);
        for (const auto& [color, name] : Engine::EnumNames<ColorType>::values)
            if (NamesWord(level.name, Lower(std::string(name))))
                EXPECT_TRUE(held.contains(color)) << file << ": \"" << level.name << "\" holds no " << name << " vehicle";
    }
}

// The solver's answer and the number of states it saw are the same with and
// without ramp exits on a level where ramps change nothing a player can see.
TEST(LevelNamesTest, ALevelNamedForRampsPlaysOtherwiseWithoutThem) {
    for (const std::string& file : Testing::ShippedLevels()) {
        LevelFile level = LevelFileReader::Read(file);
        if (!NamesWord(level.name, "ramp")) continue;
        const BoardSolver::Answer asShipped = BoardSolver::Solve(BoardState::FromLevel(level));
        level.rampExits = !level.rampExits;
        const BoardSolver::Answer otherwise = BoardSolver::Solve(BoardState::FromLevel(level));
        EXPECT_FALSE(asShipped.swipes == otherwise.swipes && asShipped.states == otherwise.states)
            << file << ": \"" << level.name << "\" plays the same without ramp exits";
    }
}

}  // namespace
}  // namespace Kestrel
