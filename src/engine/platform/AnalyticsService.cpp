/*
 * Turns buffered events into JSON lines and appends them to the events file. ReportEvent() stamps
 * and stores an event; SendBuffer() formats the whole buffer, makes the folder, writes, and
 * empties the buffer only once the flush has succeeded. The enabled switch governs both ends:
 * while it is off, reports are dropped and a send has nothing to do.
 */
#include "engine/platform/AnalyticsService.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Kestrel::Engine {

namespace {

std::string IsoUtc(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto sinceEpoch = time.time_since_epoch();
    // Rounding down rather than towards zero keeps the milliseconds positive before 1970: -1.25 s
    // splits into -2 s and 750 ms.
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const auto millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
    const std::time_t t = static_cast<std::time_t>(wholeSeconds.count());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    // tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    // The visitor sees the value's real type, so a bool is written as true or false and not as a
    // number.
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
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
    // The clock is read here, so the time is that of the report, however late the send comes.
    _buffer.push_back({std::move(name), std::move(parameters), _clock()});
}

std::string AnalyticsService::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["name"] = event.name;
    // Set up front so that an event without parameters still writes {}.
    line["parameters"] = nlohmann::ordered_json::object();
    for (auto& [key, value] : event.parameters.Entries()) line["parameters"][key] = ToJson(value);
    line["time"] = IsoUtc(event.time);
    // dump() without an indent stays on one line, and line breaks inside strings are escaped, so
    // one event is one line.
    return line.dump();
}

bool AnalyticsService::SendBuffer() {
    if (!_enabled || _buffer.empty()) return true;
    if (!_dataDirectory) {
        Log::Error("Analytics events were not sent: no data directory is set; {0} events stay buffered",
                   _buffer.size());
        return false;
    }
    std::string text;
    for (auto& event : _buffer) text += ToJsonLine(event) + "\n";

    const std::filesystem::path file = EventsFile();
    std::error_code ec;
    // Opening the stream creates a missing file but not missing folders. A folder that already
    // exists is no error.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("Analytics events could not be written to {0}: {1}", file.string(), ec.message());
        return false;
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the check brings out errors that the stream's own buffer would otherwise
    // hide until it closes.
    if (out) out.flush();
    if (!out) {
        Log::Error("Analytics events could not be written to {0}: {1}", file.string(), std::strerror(errno));
        return false;
    }
    _buffer.clear();
    return true;
}

}  // namespace Kestrel::Engine
