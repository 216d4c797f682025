#pragma once

#include <string>

namespace Kestrel::Testing {

// Runs the real kestrel program (KESTREL_BINARY) through the shell and
// collects what it wrote; arguments are shell words, quoted by the caller.
struct KestrelProcess {
    int exitCode;
    std::string out;
    std::string err;

    static KestrelProcess Run(const std::string& arguments);
    // The same, stopped (exit code 124) when it runs past seconds: for a
    // fault that would hang the program rather than fail it.
    static KestrelProcess RunWithin(int seconds, const std::string& arguments);

private:
    static KestrelProcess Started(const std::string& prefix, const std::string& arguments);
};

// A path under the source tree, quoted for the shell.
std::string SourcePath(const std::string& relative);

}  // namespace Kestrel::Testing
