/*
 * Keeps one status line on standard error, with a steady clock deciding when it may be drawn. Show
 * records each drawing in _drawn, and Clear, also run by the destructor, writes nothing unless
 * that is set.
 */
#include "ProgressLine.h"

#include <cstdio>
#include <unistd.h>

#include "PrintableText.h"

namespace Kestrel::Cli {

namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kRedrawTime = std::chrono::milliseconds(200);

}  // namespace

ProgressLine::ProgressLine() : _terminal(isatty(fileno(stderr)) != 0), _start(Clock::now()), _last(_start) {}

ProgressLine::~ProgressLine() { Clear(); }

void ProgressLine::Show(const std::string& text) {
    if (!_terminal) return;
    const Clock::time_point now = Clock::now();
    // The redraw limit waits for _drawn, so it cannot delay the first text.
    if (now - _start < kQuietTime || (_drawn && now - _last < kRedrawTime)) return;
    _last = now;
    _drawn = true;
    // Back to the start of the line, then the text over whatever was there.
    std::fprintf(stderr, "\r%s\033[K", PrintableText(text).c_str());
    std::fflush(stderr);
}

void ProgressLine::Clear() {
    if (!_drawn) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    _drawn = false;
}

}  // namespace Kestrel::Cli
