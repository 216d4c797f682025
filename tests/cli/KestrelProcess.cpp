/*
 * Runs the program through the shell with stdout and stderr sent to two temporary files, then
 * reads both back and deletes them. Run and RunWithin differ only in the prefix they hand to
 * Started.
 */
#include "KestrelProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Kestrel::Testing {

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

KestrelProcess KestrelProcess::Run(const std::string& arguments) { return Started("", arguments); }

KestrelProcess KestrelProcess::RunWithin(int seconds, const std::string& arguments) {
    return Started("timeout -k 5 " + std::to_string(seconds) + " ", arguments);
}

KestrelProcess KestrelProcess::Started(const std::string& prefix, const std::string& arguments) {
    static int runs = 0;
    // The process id keeps test processes apart and the counter keeps the runs within one process
    // apart, so no run overwrites another's output.
    const auto base = std::filesystem::temp_directory_path() /
                      ("kestrel-process-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    const std::string out = base.string() + ".out", err = base.string() + ".err";
    const std::string command = prefix + "'" + KESTREL_BINARY + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which no real status (0 to 255) can equal.
    KestrelProcess result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

std::string SourcePath(const std::string& relative) {
    return "'" + std::string(KESTREL_SOURCE_DIR) + "/" + relative + "'";
}

}  // namespace Kestrel::Testing
