/*
 * Isolates a test from the one analytics service the process shares, and reads back what the
 * service wrote. The constructor redirects the service, the test sends its events, WrittenLines
 * returns them from the file, and the destructor undoes the redirection. Two sandboxes alive at
 * once would overwrite each other's settings.
 */
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsService.h"

namespace Kestrel::Testing {

// Points the shared analytics service at a fresh directory with a fixed
// clock for one test, and puts it back afterwards.
class AnalyticsSandbox {
public:
    explicit AnalyticsSandbox(const std::string& name)
        : _directory(std::filesystem::temp_directory_path() /
                     ("kestrel-" + name + "-" + std::to_string(::getpid()))) {
        // Process ids are reused, so files left under the same name by an earlier run have to go
        // first.
        std::filesystem::remove_all(_directory);
        auto& service = Service();
        service.ClearBuffer();
        service.SetEnabled(true);
        service.SetDataDirectory(_directory);
        // The clock reads the member through this object, so a test can move time by assigning to
        // it, and the destructor must replace the clock before the object is gone.
        service.SetClock([this] { return now; });
    }
    ~AnalyticsSandbox() {
        auto& service = Service();
        service.ClearBuffer();
        service.SetEnabled(true);
        service.SetDataDirectory(std::nullopt);
        service.SetClock([] { return std::chrono::system_clock::now(); });
        std::filesystem::remove_all(_directory);
    }
    AnalyticsSandbox(const AnalyticsSandbox&) = delete;
    AnalyticsSandbox& operator=(const AnalyticsSandbox&) = delete;

    static Engine::AnalyticsService& Service() { return Engine::AnalyticsService::Shared(); }
    const std::filesystem::path& Directory() const { return _directory; }

    // A file that does not exist yet gives an empty list, since the first getline fails.
    std::vector<std::string> WrittenLines() const {
        std::ifstream in(Service().EventsFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{9};

private:
    std::filesystem::path _directory;
};

}  // namespace Kestrel::Testing
