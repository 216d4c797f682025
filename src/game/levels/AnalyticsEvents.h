#pragma once

// The game's analytics events ("level_start", "level_finish", "tutorial").

#include <string>

namespace Kestrel {

// The game's one point of contact with the analytics service. The level
// events are sent at once; a tutorial step waits in the buffer and goes
// with the next level event, or when the game ends.
class AnalyticsEvents {
public:
    static void SendLevelStarted(int levelNumber, int attempts, const std::string& levelName, int levelLoop,
                                 bool isRandom);
    static void SendLevelFinished(int levelNumber, int attempts, const std::string& levelName, int levelLoop,
                                  int levelTime, bool isRandom);
    static void SendTutorStep(const std::string& name);
    // Sends what waits in the buffer: the game ends before a level event would.
    static void SendBuffered();
};

}  // namespace Kestrel
