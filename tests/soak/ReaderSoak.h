#pragma once

// Feeds random and mutated files to every reader of the game: the preferences, the analytics file and each kind
// of content file (scene, template, data asset, sound, level base, level container). Each file is either read or
// refused with a message naming it; a crash or a hang of a reader ends the soak itself.

#include <filesystem>
#include <string>
#include <vector>

namespace Kestrel::Soak {

struct ReaderSoakOptions {
    std::filesystem::path contentRoot;  // the shipped content, copied before a file of it is changed
    std::filesystem::path scratch;      // made empty first; removed at the end
    long files = 800;                   // spread over the kinds in turn
    unsigned seed = 1;
    // A read taking longer than this is a hang, even if it ends.
    double hangSeconds = 60;
};

struct ReaderSoakReport {
    long files = 0;
    long read = 0;
    long refused = 0;  // with a message naming the file
    int kinds = 0;
    std::vector<std::string> failures;
};

ReaderSoakReport SoakReaders(const ReaderSoakOptions& options);

// "readers: N files of K kinds, R read, F refused naming the file, X failures".
std::string Summary(const ReaderSoakReport& report);

}  // namespace Kestrel::Soak
