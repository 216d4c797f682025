#pragma once

// What the engine log warns of, told to the player: the notices every front-end shows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/LogLevel.h"

namespace Kestrel {

// Every warning and error of the engine log becomes a notice, shown for
// kShownSeconds of play: in the player's words where the game knows what the
// message means for them ("Progress could not be saved"), otherwise as the
// log has it. The same words again while they are shown keep them up for
// kShownSeconds more instead of showing them twice; once gone, they come
// back when the log says so again (a save that fails at every change tells
// the player at every change). Front-ends draw Shown() and tell each message
// of the log behind them (with its file and reason) where a developer reads
// it, standard error or the browser's console, once while its notice is up.
class PlayerNotices {
public:
    static constexpr double kShownSeconds = 5;
    // At most this many notices are shown at once; the oldest goes first.
    static constexpr std::size_t kMostShown = 3;

    struct Notice {
        std::string text;                  // what the player reads
        std::vector<std::string> details;  // the log's messages behind it, in order
        Engine::LogLevel level = Engine::LogLevel::Warning;  // the gravest of them
        double secondsLeft = kShownSeconds;
    };
    // A message of the log, as a developer reads it.
    struct Detail {
        Engine::LogLevel level;
        std::string message;
        // "error: Cannot write save file ...", a line of standard error.
        std::string Line() const { return std::string(Engine::LogLevelName(level)) + ": " + message; }
    };

    // Listens to the engine log from now on.
    PlayerNotices();
    ~PlayerNotices();
    PlayerNotices(const PlayerNotices&) = delete;
    PlayerNotices& operator=(const PlayerNotices&) = delete;

    // Takes a message in, as the log's receiver does.
    void Add(Engine::LogLevel level, std::string message);
    // After `seconds` of play: notices whose time is over go, and what came
    // since the last call is told, in order (onNotice, then onDetail).
    void Advance(double seconds);
    // The notices on screen now, oldest first.
    const std::vector<Notice>& Shown() const { return _shown; }

    // The player's words for a message of the log.
    static std::string Wording(std::string_view message);

    // A notice that was not on screen has come.
    Engine::CallbackList<const Notice&> onNotice;
    // A message not yet told while its notice is up.
    Engine::CallbackList<const Detail&> onDetail;

private:
    Notice* Find(const std::string& text);

    std::vector<Notice> _shown;
    std::vector<Notice> _coming;  // shown at the next Advance
    std::vector<Detail> _untold;
    int _sink = -1;
};

}  // namespace Kestrel
