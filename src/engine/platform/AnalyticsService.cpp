/*
 * Buffers reported events in memory and appends them to a file as JSON lines. ReportEvent stamps
 * and stores an event; SendBuffer turns the whole buffer into one text, makes the directory and
 * passes the text to Append. Append answers with a reason when it refuses, and the buffer is
 * emptied only when that reason is empty. The enabled flag gates both reporting and sending.
 */
#include "engine/platform/AnalyticsService.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Kestrel::Engine {

namespace {

std::string IsoUtc(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto sinceEpoch = time.time_since_epoch();
    // Rounds down rather than towards zero, so the milliseconds stay in 0 to 999 even before 1970:
    // -0.25 s becomes second -1 and 750 ms.
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const auto millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
    const std::time_t t = static_cast<std::time_t>(wholeSeconds.count());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// Visiting the variant keeps each value's own JSON type: a number, a string or a boolean.
nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

// Appends text to file, creating it. Opened as every file of the data
// directory is: without blocking (a FIFO with no reader would hang the game
// for ever), only a regular file, and not one past the bound. Answers why
// not, or an empty string.
std::string Append(const std::filesystem::path& file, std::string_view text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    // A FIFO without a reader refuses a non-blocking open for writing.
    if (descriptor < 0) return errno == ENXIO ? "not a regular file; it is left as it is" : std::strerror(errno);
    std::string refusal;
    struct stat status {};
    // Checks the opened descriptor, not the path, so the file examined is the very one written to.
    // A file may reach exactly kMaxFileBytes, but not pass it.
    if (::fstat(descriptor, &status) != 0)
        refusal = std::strerror(errno);
    else if (!S_ISREG(status.st_mode))
        refusal = "not a regular file; it is left as it is";
    else if (static_cast<std::size_t>(status.st_size) + text.size() > AnalyticsService::kMaxFileBytes)
        refusal = "it would grow past " + std::to_string(AnalyticsService::kMaxFileBytes) +
                  " bytes; it is left as it is";
    for (std::size_t written = 0; refusal.empty() && written < text.size();) {
        // A write may take only part of the text: if 60 of 100 bytes go out, the next round offers
        // the remaining 40. An interrupted call is simply tried again.
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) refusal = std::strerror(errno);
        else written += static_cast<std::size_t>(count);
    }
    ::close(descriptor);
    return refusal;
}

}  // namespace

AnalyticsService& AnalyticsService::Shared() {
    static AnalyticsService service;
    return service;
}

std::filesystem::path AnalyticsService::EventsFile() const {
    if (!_dataDirectory) return {};
    return *_dataDirectory / "analytics" / "events.jsonl";
}

void AnalyticsService::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) _buffer.clear();
}

void AnalyticsService::ReportEvent(std::string name, AnalyticsParameters parameters) {
    if (!_enabled) return;
    // The clock is read now, so the time is that of the report and not of a later send.
    _buffer.push_back({std::move(name), std::move(parameters), _clock()});
}

std::string AnalyticsService::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["name"] = event.name;
    // Set before the loop so that an event without parameters writes {} and not null.
    line["parameters"] = nlohmann::ordered_json::object();
    for (auto& [key, value] : event.parameters.Entries()) line["parameters"][key] = ToJson(value);
    line["time"] = IsoUtc(event.time);
    return line.dump();
}

bool AnalyticsService::SendBuffer() {
    // Nothing to write counts as success, and so does a service that is switched off.
    if (!_enabled || _buffer.empty()) return true;
    if (!_dataDirectory) {
        Log::Error("Analytics events were not sent: no data directory is set; {0} events stay buffered",
                   _buffer.size());
        return false;
    }
    std::string text;
    // Each line ends in a newline, so the next send starts on a line of its own.
    for (auto& event : _buffer) text += ToJsonLine(event) + "\n";

    const std::filesystem::path file = EventsFile();
    std::error_code ec;
    // With an error code the call reports failure here instead of throwing.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("Analytics events could not be written to {0}: {1}", file.string(), ec.message());
        return false;
    }
    if (std::string refusal = Append(file, text); !refusal.empty()) {
        Log::Error("Analytics events could not be written to {0}: {1}; {2} events stay buffered", file.string(),
                   refusal, _buffer.size());
        return false;
    }
    _buffer.clear();
    return true;
}

}  // namespace Kestrel::Engine
