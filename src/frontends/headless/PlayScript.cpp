/*
 * Turns script text, given inline or in a file, into a list of PlayStep values and answers a
 * refusal message or nothing. FromSteps cuts the text at semicolons and FromFile at newlines; both
 * set a step's line and place first, then let ParseStep fill the other fields from the words. The
 * first refused step ends the parsing, and the steps read before it stay in the vector, so a
 * caller must look at the answer before using them. Once the whole text has parsed, the waits are
 * added up and held against the run's limit.
 */
#include "frontends/headless/PlayScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/data/DataError.h"
#include "engine/data/DataFile.h"

namespace Kestrel::Frontends {

namespace {

// Blanks in a row count as one separator, so no word is ever empty and a blank text gives an empty
// list.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// For "  wait 2 " first is 2 and last is 7, so six characters are kept: "wait 2". Text of blanks
// alone gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The match is exact: a lower-case u gives nothing.
std::optional<MoveDirection> DirectionOf(const std::string& word) {
    if (word == "U") return MoveDirection::Up;
    if (word == "D") return MoveDirection::Down;
    if (word == "L") return MoveDirection::Left;
    if (word == "R") return MoveDirection::Right;
    return std::nullopt;
}

// Reads step.place and step.line, so both must be set before a refusal is built.
std::optional<std::string> Refuse(const PlayStep& step, const std::string& why) {
    return step.place + " \"" + step.line + "\": " + why;
}

// The step whose wait takes the waits before it past the run's game time.
std::optional<std::string> RefuseLongRun(const std::vector<PlayStep>& steps) {
    double waited = 0;
    for (const PlayStep& step : steps) {
        if (step.kind != PlayStep::Kind::Wait) continue;
        waited += step.seconds;
        // The limit itself is allowed: waits of 2000 and 1600 seconds make 3600 and pass, and a
        // further wait of 1 second is the step refused.
        if (waited > PlayScript::kLongestRun) return Refuse(step, "the waits add up to more than an hour of game time");
    }
    return std::nullopt;
}

}  // namespace

char PlayScript::Letter(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return 'U';
        case MoveDirection::Down: return 'D';
        case MoveDirection::Left: return 'L';
        case MoveDirection::Right: return 'R';
        // MoveDirection::None has no letter and ends here.
        default: return '?';
    }
}

// Writes to the step only after its checks pass, so a refused step keeps the values it had. It
// leaves line and place alone; callers pass step.line itself as the text.
std::optional<std::string> PlayScript::ParseStep(const std::string& text, const std::set<std::string>& knownButtons,
                                                 PlayStep& step) {
    const std::vector<std::string> words = Words(text);
    if (words.empty()) return "an empty step";
    const std::string& verb = words[0];
    const std::size_t arguments = words.size() - 1;
    if (verb == "swipe") {
        if (arguments != 1) return "swipe takes one direction: U, D, L or R";
        std::optional<MoveDirection> direction = DirectionOf(words[1]);
        if (!direction) return "unknown direction \"" + words[1] + "\" (expected U, D, L or R)";
        step.kind = PlayStep::Kind::Swipe;
        step.direction = *direction;
    } else if (verb == "tap") {
        if (arguments != 1) return "tap takes the name of one button";
        if (!knownButtons.contains(words[1])) {
            std::string known;
            for (const std::string& name : knownButtons) known += (known.empty() ? "" : ", ") + name;
            return "there is no button \"" + words[1] + "\" in the game (buttons: " + known + ")";
        }
        step.kind = PlayStep::Kind::Tap;
        step.button = words[1];
    } else if (verb == "wait") {
        if (arguments != 1) return "wait takes a number of seconds";
        std::size_t used = 0;
        double seconds = 0;
        try {
            // stod stops at the first character it cannot use and reports how many it took: 1.5x
            // gives 3 of 4 and is refused below. It throws when there is no number or one out of
            // range; used is then 0, which fails the same test because a word has at least one
            // character.
            seconds = std::stod(words[1], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stod also reads inf and nan. A NaN would pass both range comparisons, so isfinite has to
        // catch it.
        if (used != words[1].size() || !std::isfinite(seconds) || seconds < 0)
            return "\"" + words[1] + "\" is not a number of seconds";
        if (seconds > kLongestWait) return "a wait of more than an hour of game time";
        step.kind = PlayStep::Kind::Wait;
        step.seconds = seconds;
    } else if (verb == "solve" || verb == "quit") {
        if (arguments != 0) return verb + " takes nothing after it";
        step.kind = verb == "solve" ? PlayStep::Kind::Solve : PlayStep::Kind::Quit;
    } else {
        return "unknown step \"" + verb + "\" (steps: swipe, tap, wait, solve, quit)";
    }
    return std::nullopt;
}

std::optional<std::string> PlayScript::FromSteps(const std::string& text, const std::set<std::string>& knownButtons,
                                                 std::vector<PlayStep>& steps) {
    std::size_t start = 0;
    // Counts the pieces between semicolons. An empty text is still step 1 and is refused as an
    // empty step, and so is the gap in "swipe U;;quit".
    for (int number = 1;; ++number) {
        const std::size_t end = text.find(';', start);
        PlayStep step;
        step.line = Trimmed(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        step.place = "step " + std::to_string(number);
        // A trailing separator leaves nothing after it: no step.
        if (!(step.line.empty() && end == std::string::npos && number > 1)) {
            if (auto refusal = ParseStep(step.line, knownButtons, step)) return Refuse(step, *refusal);
            steps.push_back(step);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Steps that were in the vector before the call count towards the total too.
    return RefuseLongRun(steps);
}

std::optional<std::string> PlayScript::FromFile(const std::string& path, const std::set<std::string>& knownButtons,
                                                std::vector<PlayStep>& steps) {
    // A folder opens like a file and then reads as no lines at all.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return path + ": cannot be read: it is a folder";
    std::string text;
    // A failed read arrives as an exception and leaves as a message, the same way a refused step
    // does.
    try {
        text = Engine::DataFile::Read(path, kMaxScriptBytes);
    } catch (const Engine::DataError& refused) {
        return Engine::DataError::Located(path, "", refused.what());
    }
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        // Without a final newline find gives npos; min turns that into the end of the text, and
        // start then moves past it and ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        PlayStep step;
        step.line = Trimmed(line.substr(0, line.find('#')));
        step.place = path + ":" + std::to_string(number);
        // The loop still counts a skipped line, so place keeps the line's true number in the file.
        // A file of comments alone gives no steps and no refusal.
        if (step.line.empty()) continue;
        if (auto refusal = ParseStep(step.line, knownButtons, step)) return Refuse(step, *refusal);
        steps.push_back(step);
    }
    return RefuseLongRun(steps);
}

}  // namespace Kestrel::Frontends
