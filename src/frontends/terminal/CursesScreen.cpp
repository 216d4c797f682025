#include "frontends/terminal/CursesScreen.h"

#include <curses.h>
#include <langinfo.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace Kestrel::Frontends {

namespace {

constexpr int kColors = 9;  // TerminalColor::Default .. White

bool g_active = false;

void RestoreTerminal() {
    if (!g_active) return;
    g_active = false;
    endwin();
}

void RestoreAndReraise(int signal) {
    RestoreTerminal();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A signal asking the program to end (hang-up, interrupt, terminate) ends the
// game as q does, so the game's end runs (analytics are sent); the screen
// then ends by that signal.
volatile std::sig_atomic_t g_endingSignal = 0;

void AskToQuit(int signal) { g_endingSignal = signal; }

constexpr int kQuittingSignals[] = {SIGHUP, SIGINT, SIGTERM};

// Every signal whose default action ends the process (terminating or
// dumping core), so none leaves the terminal in raw mode. SIGKILL and SIGSTOP
// cannot be caught; signals that stop, continue or are ignored by default
// leave the process running and are not touched (curses handles SIGTSTP).
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                                  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                  SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

void InstallSignalHandlers() {
    for (int signal : kEndingSignals) std::signal(signal, RestoreAndReraise);
    // The real-time signals end the process by default too.
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) std::signal(signal, RestoreAndReraise);
    for (int signal : kQuittingSignals) std::signal(signal, AskToQuit);
}

bool LocaleSpeaksUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

int Index(TerminalColor color) { return static_cast<int>(color) + 1; }

}  // namespace

CursesScreen::CursesScreen() {
    std::setlocale(LC_ALL, "");
    _glyphs = LocaleSpeaksUtf8() ? &GlyphSet::Unicode() : &GlyphSet::Ascii();
    initscr();
    g_active = true;
    std::atexit(RestoreTerminal);
    InstallSignalHandlers();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    curs_set(0);
    _hasColors = has_colors();
    if (_hasColors) {
        start_color();
        use_default_colors();
        for (int fg = 0; fg < kColors; ++fg)
            for (int bg = 0; bg < kColors; ++bg) init_pair(static_cast<short>(fg * kColors + bg + 1), fg - 1, bg - 1);
    }
}

CursesScreen::~CursesScreen() {
    RestoreTerminal();
    if (const int signal = g_endingSignal; signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

int CursesScreen::Width() const { return getmaxx(stdscr); }

int CursesScreen::Height() const { return getmaxy(stdscr); }

int CursesScreen::ColorPair(TerminalColor foreground, TerminalColor background) const {
    if (!_hasColors) return 0;
    return Index(foreground) * kColors + Index(background) + 1;
}

void CursesScreen::Show(const CharGrid& grid) {
    if (_repaintAll) {
        clear();  // the next refresh clears the terminal and sends every cell
        _repaintAll = false;
    } else {
        erase();
    }
    for (int y = 0; y < grid.Height() && y < Height(); ++y) {
        for (int x = 0; x < grid.Width() && x < Width(); ++x) {
            const CharCell& cell = grid.At(x, y);
            attr_t attributes = COLOR_PAIR(ColorPair(cell.foreground, cell.background));
            if (cell.bold) attributes |= A_BOLD;
            attrset(attributes);
            mvaddstr(y, x, cell.glyph.c_str());
        }
    }
    attrset(A_NORMAL);
    refresh();  // curses sends only what changed since the last refresh
}

int CursesScreen::ReadKey() {
    if (g_endingSignal != 0) return 'q';
    const int key = getch();
    return key == ERR ? -1 : key;
}

}  // namespace Kestrel::Frontends
