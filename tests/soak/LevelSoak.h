#pragma once

// Random swipes on real level scenes (every shipped level and random
// levels), checking after every turn what must always hold:
//   - no two vehicles on the board share a cell, and the board's cells and
//     list of vehicles agree with each other and with where the vehicles stand;
//   - every vehicle stands on a ground cell, or has left through an exit of
//     its colour in that exit's direction;
//   - the number of vehicles is constant and one that left never comes back;
//   - input reopens within a bounded number of frames;
//   - the level completes exactly when the board empties, and once;
//   - the scene's board agrees with the value board the same swipes make
//     with the game's slide rules (BoardSlide).
// Levels are played through the level scene a level file expands to, with
// swipes fed in as touch drags by the level session, on a fixed clock of 30, 60 or 144 frames a
// second chosen per level.

#include <filesystem>
#include <string>
#include <vector>

namespace Kestrel::Soak {

struct LevelSoakOptions {
    std::filesystem::path contentRoot;
    long swipes = 1000;           // in all
    int swipesPerLevel = 60;      // a level not complete by then gives way to the next
    unsigned seed = 1;
    int shippedEvery = 5;         // every n-th level is a shipped one (in turn), the rest random
    std::filesystem::path failureDirectory;  // a failing random level is written here, when set
};

struct LevelSoakReport {
    long swipes = 0;
    long levels = 0;
    long shippedLevels = 0;
    long completed = 0;
    double seconds = 0;
    std::vector<std::string> failures;
};

LevelSoakReport SoakLevels(const LevelSoakOptions& options);

// "soak: N swipes, N levels (N shipped), N complete, N failures, N swipes per second"
std::string Summary(const LevelSoakReport& report);

}  // namespace Kestrel::Soak
