#pragma once

// The engine log (info, warning, error), its sinks and a capture for tests.

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogLevel.h"

namespace Kestrel::Engine {

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine log. Messages use "{0} ... {1}" placeholders, filled with the
// arguments in order; any type with an operator<< can be an argument.
// Output goes to the sinks that are attached; with none the log is silent.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Write(LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(LogLevel::Error, format, args...);
    }

    template <class... Args>
    static void Write(LogLevel level, std::string_view format, const Args&... args) {
        Emit(level, Format(format, args...));
    }

    // Replaces {N} with the N-th argument; "{{" and "}}" stand for braces.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        std::vector<std::string> texts;
        texts.reserve(sizeof...(Args));
        (texts.push_back(ToText(args)), ...);
        return Substitute(format, texts);
    }

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void Emit(LogLevel level, std::string message);

private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    static std::string Substitute(std::string_view format, const std::vector<std::string>& texts);
};

// Attaches a sink for its own lifetime; tests use it to assert messages.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view message) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _sinkId;
};

}  // namespace Kestrel::Engine
