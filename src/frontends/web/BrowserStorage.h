#pragma once

// The game's data directory in the browser's persistent storage (IndexedDB
// through emscripten's IDBFS): mounted and read before the game starts, and
// copied back after every file the game writes there, so progress survives
// a reload or a closed tab.

#include <filesystem>

namespace Kestrel::Frontends {

class BrowserStorage {
public:
    static constexpr const char* kDataDirectory = "/kestrel-data";
    // How long the game waits for the browser's storage before it plays on without it.
    static constexpr int kWaitMilliseconds = 4000;
    // What the player is told when it did not answer.
    static constexpr const char* kNotKept =
        "The browser's storage did not answer: progress will not be kept after this page closes";

    BrowserStorage();
    ~BrowserStorage();
    BrowserStorage(const BrowserStorage&) = delete;
    BrowserStorage& operator=(const BrowserStorage&) = delete;

    // Mounts the directory and starts reading it; the page calls
    // KestrelWebStart() when done, or after kWaitMilliseconds without an answer.
    static void MountAndLoad();

private:
    void HandleFileWritten(const std::filesystem::path& file);
};

}  // namespace Kestrel::Frontends
