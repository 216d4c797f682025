#pragma once

// A one-line progress indicator for long work, on standard error: shown
// only when standard error is a terminal and the work has taken more than a
// second, redrawn in place a few times a second and wiped when done, so
// piped output and quick runs see nothing of it.

#include <chrono>
#include <string>

namespace Kestrel::Cli {

class ProgressLine {
public:
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // The work so far, in a few words; cheap to call often.
    void Show(const std::string& text);
    // Wipes the line, if one was drawn.
    void Clear();

private:
    using Clock = std::chrono::steady_clock;
    bool _terminal = false;
    bool _drawn = false;
    Clock::time_point _start;
    Clock::time_point _last;
};

}  // namespace Kestrel::Cli
