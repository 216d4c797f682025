#pragma once

// The steps of a headless game, from --steps "STEP; STEP" or a script file of one step a line.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/board/MoveDirection.h"

namespace Kestrel::Frontends {

struct PlayStep {
    enum class Kind { Swipe, Tap, Wait, Solve, Quit };

    Kind kind = Kind::Quit;
    MoveDirection direction = MoveDirection::None;  // Swipe
    std::string button;                             // Tap: the name of the button's node
    double seconds = 0;                             // Wait: game time
    std::string line;                               // the step as written, for messages
    std::string place;                              // "step 2" or "FILE:3"
};

// The grammar, one step each:
//   swipe U|D|L|R   tap NAME   wait SECONDS   solve   quit
// Words are separated by blanks; a script file's `#` starts a comment, and
// blank lines are skipped. A tap names a button the game's content holds
// (knownButtons); an unknown step, a malformed one, a tap of any other
// name or a wait past the run's game time is refused, naming the place and
// the step as written.
class PlayScript {
public:
    // The game time a whole run may take: waits that add up to more are
    // refused before anything runs (stepping days of game time would take
    // hours), and a run that gets there anyway is ended.
    static constexpr double kLongestRun = 3600;
    static constexpr double kLongestWait = kLongestRun;
    // A script file is read only up to this size (a few hundred thousand
    // steps), and only when it is a regular file.
    static constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

    static std::optional<std::string> FromSteps(const std::string& text, const std::set<std::string>& knownButtons,
                                                std::vector<PlayStep>& steps);
    static std::optional<std::string> FromFile(const std::string& path, const std::set<std::string>& knownButtons,
                                               std::vector<PlayStep>& steps);
    // One step without its place; answers the refusal, or nothing.
    static std::optional<std::string> ParseStep(const std::string& text, const std::set<std::string>& knownButtons,
                                                PlayStep& step);

    // The letter of a direction in steps and output: U, D, L or R.
    static char Letter(MoveDirection direction);
};

}  // namespace Kestrel::Frontends
