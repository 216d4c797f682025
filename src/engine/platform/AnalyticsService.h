#pragma once

// The analytics service: collects reported events and appends them to a file when asked to send.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsEvent.h"
#include "engine/platform/AnalyticsParameters.h"

namespace Kestrel::Engine {

// Collects analytics events in memory, in the order reported, and writes
// them when asked to send: one JSON line per event,
//   {"name":"...","parameters":{...},"time":"2026-12-23T10:15:30.123Z"}
// appended to analytics/events.jsonl in the data directory. A failed write
// is logged and the events stay buffered for the next send. The file is
// opened without blocking and only when it is a regular file below
// kMaxFileBytes; anything else (a FIFO, a device, a huge file) is logged and
// left as it is. A service that is switched off keeps and writes nothing.
class AnalyticsService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // A year of play writes a small part of this.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    // The service the game reports to; the program configures it at start.
    static AnalyticsService& Shared();

    // nullopt: no destination; sends are refused and the events stay buffered.
    void SetDataDirectory(std::optional<std::filesystem::path> dataDirectory) {
        _dataDirectory = std::move(dataDirectory);
    }
    // Empty until a data directory is set.
    std::filesystem::path EventsFile() const;

    bool IsEnabled() const { return _enabled; }
    // Switching off drops what is buffered.
    void SetEnabled(bool enabled);

    void SetClock(Clock clock) { _clock = std::move(clock); }

    void ReportEvent(std::string name, AnalyticsParameters parameters);
    // True when every buffered event has been written (or there was none).
    bool SendBuffer();

    const std::vector<AnalyticsEvent>& Buffered() const { return _buffer; }
    void ClearBuffer() { _buffer.clear(); }

    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    std::vector<AnalyticsEvent> _buffer;
    std::optional<std::filesystem::path> _dataDirectory;
    bool _enabled = true;
    Clock _clock = [] { return std::chrono::system_clock::now(); };
};

}  // namespace Kestrel::Engine
