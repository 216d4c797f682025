#pragma once

// The real terminal, through ncurses. Owning one puts the terminal into
// full-screen mode; the terminal is given back when it goes, at exit, on
// Ctrl-C and on a crash signal, so a player never keeps a broken terminal.

#include "frontends/terminal/CharGrid.h"
#include "frontends/terminal/GlyphSet.h"

namespace Kestrel::Frontends {

class CursesScreen {
public:
    CursesScreen();
    ~CursesScreen();
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    int Width() const;
    int Height() const;
    // Box drawing where the terminal's locale speaks UTF-8, ASCII otherwise.
    const GlyphSet& Glyphs() const { return *_glyphs; }

    // Shows the grid, changing only what differs from the last frame.
    void Show(const CharGrid& grid);
    // The next key pressed, or -1 when none is waiting (never blocks).
    int ReadKey();

private:
    int ColorPair(TerminalColor foreground, TerminalColor background) const;

    const GlyphSet* _glyphs = nullptr;
    bool _hasColors = false;
};

}  // namespace Kestrel::Frontends
