/*
 * Fills in message placeholders and hands each entry to the attached sinks, in the order they were
 * attached. The sinks sit in one list for the whole program, and AddSink gives each an id that
 * RemoveSink takes back. LogCapture is itself such a sink: it attaches when made, stores what it
 * hears and detaches when destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Kestrel::Engine {

namespace {

struct SinkSlot {
    int id;
    Log::Sink sink;
};

// Made on first use, so a sink can be attached even while the globals of other files are being
// built.
std::vector<SinkSlot>& Sinks() {
    static std::vector<SinkSlot> sinks;
    return sinks;
}

int& NextSinkId() {
    static int next = 1;
    return next;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

int Log::AddSink(Sink sink) {
    // The counter only goes up, so removing an old id twice cannot hit a later sink.
    int id = NextSinkId()++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = Sinks();
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkSlot& s) { return s.id == id; }),
                sinks.end());
}

void Log::Emit(LogLevel level, std::string message) {
    LogEntry entry{level, std::move(message)};
    // A copy, so that a sink may attach or detach sinks while being called.
    auto sinks = Sinks();
    for (auto& slot : sinks) slot.sink(entry);
}

// Inserted texts are not scanned again, so an argument holding "{0}" comes out unchanged. Doubled
// braces are tested before placeholders: "{{0}}" gives "{0}" whatever the arguments are.
std::string Log::Substitute(std::string_view format, const std::vector<std::string>& texts) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            std::size_t close = format.find('}', i);
            // For "{12}" at position 0, close is 3 and digits are the 2 characters from position
            // 1. With no closing brace digits is empty, and the brace is kept as text.
            std::string_view digits = format.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            bool numeric = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                          [](char d) { return d >= '0' && d <= '9'; });
            if (!numeric) {
                out += c;
                continue;
            }
            // An index too large to read is no placeholder of ours: kept as
            // text, never thrown out of a log call.
            std::size_t index = texts.size();
            // When the number does not fit, from_chars leaves index at texts.size(), which leads
            // to the branch that writes the placeholder back.
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (index < texts.size()) {
                out += texts[index];
            } else {
                out.append("{").append(digits).append("}");
            }
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

LogCapture::LogCapture() {
    _sinkId = Log::AddSink([this](const LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& e : _entries)
        if (e.level == level) out.push_back(e.message);
    return out;
}

// Compares the whole message; a matching part is not enough.
bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace Kestrel::Engine
