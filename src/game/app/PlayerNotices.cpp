/*
 * Turns warnings and errors of the engine log into short-lived notices in the player's words. A
 * log sink passes messages to Add, which merges those with the same wording and queues what is
 * new. Advance then ages the shown notices, raises the callbacks for the queued ones and puts them
 * on show, so listeners hear of a message at the next Advance and not from within the log call.
 */
#include "game/app/PlayerNotices.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Kestrel {

namespace {

// What a message of the log means for the player, known by how it begins
// (and, where the beginning is shared, by what it holds). Several messages of
// one mishap have one wording, so the player reads it once.
struct Wording {
    std::string_view begins;
    std::string_view holds;
    std::string_view words;
};

constexpr std::string_view kNotSaved = "Progress could not be saved";
constexpr std::string_view kDamaged = "The saved progress was damaged: it is kept aside and the game starts anew";
constexpr std::string_view kUnread = "The saved progress could not be read: this game's progress will not be kept";

// The first matching row wins. Rows that share the beginning "Save file " are told apart by the
// text they hold.
constexpr Wording kWordings[] = {
    {"Cannot write save file ", "", kNotSaved},
    {"Decryption of json save failed", "", kDamaged},
    {"Save file ", " does not decode; it is kept as ", kDamaged},
    {"Save file ", " it is left as it is for the rest of this run", kUnread},
    {"Cannot read save file ", "", kUnread},
    {"Cannot keep save file ", "", kUnread},
    {"another game", " is playing on the data directory ",
     "Another game is playing on this data directory: progress will not be saved"},
    {"Could not write preferences ", "", "Settings could not be saved"},
    {"Preferences are not saved", "", "Settings could not be saved"},
    {"Preferences file ", "", "Settings could not be read and start anew"},
    {"Analytics events could not be written", "", "Play statistics could not be written"},
};

}  // namespace

PlayerNotices::PlayerNotices() {
    // The sink captures this object, so it must be removed before the object goes.
    _sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        if (entry.level != Engine::LogLevel::Info) Add(entry.level, entry.message);
    });
}

PlayerNotices::~PlayerNotices() { Engine::Log::RemoveSink(_sink); }

std::string PlayerNotices::Wording(std::string_view message) {
    for (const auto& wording : kWordings)
        if (message.substr(0, wording.begins.size()) == wording.begins &&
            (wording.holds.empty() || message.find(wording.holds) != std::string_view::npos))
            return std::string(wording.words);
    // A message that no row knows is shown as it was logged.
    return std::string(message);
}

// The pointer leads into one of the two vectors and holds only until that vector next changes.
PlayerNotices::Notice* PlayerNotices::Find(const std::string& text) {
    for (auto* list : {&_shown, &_coming})
        for (Notice& notice : *list)
            if (notice.text == text) return &notice;
    return nullptr;
}

void PlayerNotices::Add(Engine::LogLevel level, std::string message) {
    std::string text = Wording(message);
    Notice* notice = Find(text);
    if (!notice) {
        _coming.push_back({std::move(text), {}, level, kShownSeconds});
        notice = &_coming.back();
    }
    // A repeat restarts the time even when its message is already known: a notice with 1 second
    // left is back at 5.
    notice->secondsLeft = kShownSeconds;
    notice->level = std::max(notice->level, level);
    // Details are compared by the full message, so two files that fail with one wording share a
    // notice but are both told to the developer.
    if (std::find(notice->details.begin(), notice->details.end(), message) != notice->details.end()) return;
    notice->details.push_back(message);
    _untold.push_back({level, std::move(message)});
}

void PlayerNotices::Advance(double seconds) {
    // Ageing comes before the queued notices are added, so a new one keeps its full time whatever
    // this call's seconds are.
    for (Notice& notice : _shown) notice.secondsLeft -= seconds;
    _shown.erase(std::remove_if(_shown.begin(), _shown.end(), [](const Notice& notice) { return notice.secondsLeft <= 0; }),
                 _shown.end());
    // The queues are emptied before any callback runs, so a message logged by a listener waits for
    // the next Advance instead of changing the list being walked.
    std::vector<Notice> coming = std::move(_coming);
    std::vector<Detail> untold = std::move(_untold);
    _coming.clear();
    _untold.clear();
    for (Notice& notice : coming) {
        onNotice.Raise(notice);
        _shown.push_back(std::move(notice));
        // With three on show, a fourth pushes out the oldest, even if it has time left.
        if (_shown.size() > kMostShown) _shown.erase(_shown.begin());
    }
    for (const Detail& detail : untold) onDetail.Raise(detail);
}

}  // namespace Kestrel
