/*
 * Drives a program in a private tmux server by running one tmux command per call through the shell
 * and reading back its combined output. The constructor starts the session, and later calls find
 * it again by the socket and session name kept in the object. The waiting methods repeat such a
 * query until it holds or time runs out.
 */
#include "TmuxSession.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Kestrel::Frontends::Testing {

namespace {

// A single quote cannot be escaped inside single quotes, so each one closes the string, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The exit status is dropped; if the pipe cannot be opened the result is empty.
std::string RunCapturing(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::size_t read = 0;
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), read);
        pclose(pipe);
    }
    return output;
}

template <class Predicate>
bool PollFor(double seconds, Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // One last check counts a change made during the final sleep, and gives a wait of 0 seconds
    // one try.
    return done();
}

}  // namespace

TmuxSession::TmuxSession(int width, int height, const std::vector<std::string>& command)
    : _name("kestrel-test-" + std::to_string(getpid())), _socket("kestrel-test-" + std::to_string(getpid())) {
    std::string line;
    // Words are quoted here for the shell inside the pane; the whole line is quoted again below
    // for the shell that popen starts.
    for (const std::string& word : command) line += Quote(word) + " ";
    // remain-on-exit keeps the pane readable after the program ends; exec
    // makes the program the pane's own process, so it can be sent signals.
    const std::string start = "new-session -d -s " + _name + " -x " + std::to_string(width) + " -y " +
                              std::to_string(height) + " " + Quote("exec env TERM=xterm-256color LANG=C.UTF-8 " + line) +
                              " \\; set-option -t " + _name + " remain-on-exit on";
    Tmux(start);
    _started = IsRunning() || !Screen().empty();
}

// Names derive from the process id, so a test process must destroy one session before it creates
// the next.
TmuxSession::~TmuxSession() { Tmux("kill-server"); }

std::string TmuxSession::Tmux(const std::string& arguments) const {
    return RunCapturing("tmux -L " + _socket + " " + arguments + " 2>&1");
}

void TmuxSession::SendKeys(const std::string& keys) { Tmux("send-keys -t " + _name + " " + keys); }

std::string TmuxSession::Screen() const { return Tmux("capture-pane -p -t " + _name); }

bool TmuxSession::WaitForText(const std::string& text, double seconds) const {
    return PollFor(seconds, [&] { return Screen().find(text) != std::string::npos; });
}

std::string TmuxSession::History() const { return Tmux("capture-pane -p -S - -t " + _name); }

bool TmuxSession::WaitForTextInHistory(const std::string& text, double seconds) const {
    return PollFor(seconds, [&] { return History().find(text) != std::string::npos; });
}

bool TmuxSession::SendSignal(int signal) const {
    const std::string pid = Tmux("display-message -p -t " + _name + " '#{pane_pid}'");
    const long process = std::strtol(pid.c_str(), nullptr, 10);
    // Text that is not a number parses as 0, and kill with 0 would signal the test's own process
    // group.
    return process > 0 && ::kill(static_cast<pid_t>(process), signal) == 0;
}

bool TmuxSession::IsAlternateScreenOn() const {
    return Tmux("display-message -p -t " + _name + " '#{alternate_on}'").find('1') != std::string::npos;
}

bool TmuxSession::IsRunning() const {
    return Tmux("display-message -p -t " + _name + " '#{pane_dead}'").find('0') != std::string::npos;
}

bool TmuxSession::WaitForExit(double seconds) const {
    return PollFor(seconds, [&] { return !IsRunning(); });
}

}  // namespace Kestrel::Frontends::Testing
