/*
 * Builds the parameter sets of the game's analytics events and hands them to the shared service.
 * Both level events start from LevelParameters and flush the buffer right after reporting, which
 * also carries out a tutorial step still waiting there. SendTutorStep only reports, so its event
 * stays until a flush, for which SendBuffered is the direct call.
 */
#include "game/levels/AnalyticsEvents.h"

#include <algorithm>
#include <limits>

#include "engine/platform/AnalyticsService.h"

namespace Kestrel {

namespace {

// The counters come from the save file; an edited one must not overflow.
int SaturatingSum(int a, int b) {
    // Widened before adding, since signed int overflow is undefined: 2147483647 + 1 becomes
    // 2147483648 here and is then clamped back to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Shared by start and finish so that both events carry the same base keys. level_count is the sum
// of level and attempts: level 5 with 2 attempts reports 7.
Engine::AnalyticsParameters LevelParameters(int levelNumber, int attempts, const std::string& levelName,
                                            int levelLoop, bool isRandom) {
    Engine::AnalyticsParameters parameters;
    parameters.Add("level_number", levelNumber)
        .Add("level_name", levelName)
        .Add("level_count", SaturatingSum(levelNumber, attempts))
        .Add("level_diff", "normal")
        .Add("level_loop", levelLoop)
        .Add("level_random", isRandom)
        .Add("level_type", "normal")
        .Add("game_mode", "normal");
    return parameters;
}

}  // namespace

void AnalyticsEvents::SendLevelStarted(int levelNumber, int attempts, const std::string& levelName, int levelLoop,
                                       bool isRandom) {
    auto& service = Engine::AnalyticsService::Shared();
    service.ReportEvent("level_start", LevelParameters(levelNumber, attempts, levelName, levelLoop, isRandom));
    service.SendBuffer();
}

void AnalyticsEvents::SendLevelFinished(int levelNumber, int attempts, const std::string& levelName, int levelLoop,
                                        int levelTime, bool isRandom) {
    auto parameters = LevelParameters(levelNumber, attempts, levelName, levelLoop, isRandom);
    parameters.Add("result", "win").Add("time", levelTime).Add("progress", 100);
    auto& service = Engine::AnalyticsService::Shared();
    service.ReportEvent("level_finish", std::move(parameters));
    service.SendBuffer();
}

void AnalyticsEvents::SendTutorStep(const std::string& name) {
    Engine::AnalyticsParameters parameters;
    parameters.Add("step_name", name);
    Engine::AnalyticsService::Shared().ReportEvent("tutorial", std::move(parameters));
}

void AnalyticsEvents::SendBuffered() { Engine::AnalyticsService::Shared().SendBuffer(); }

}  // namespace Kestrel
