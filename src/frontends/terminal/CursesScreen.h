#pragma once

// The real terminal, through ncurses. Owning one puts the terminal into
// full-screen mode; the terminal is given back when it goes, at exit, and on
// every signal whose default action ends the process (Ctrl-C, a crash, kill,
// SIGUSR1...), so a player never keeps a broken terminal.

#include "frontends/terminal/TerminalScreen.h"

namespace Kestrel::Frontends {

class CursesScreen : public TerminalScreen {
public:
    CursesScreen();
    ~CursesScreen() override;
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    int Width() const override;
    int Height() const override;
    // Box drawing where the terminal's locale speaks UTF-8, ASCII otherwise.
    const GlyphSet& Glyphs() const override { return *_glyphs; }

    // Shows the grid, changing only what differs from the last frame.
    void Show(const CharGrid& grid) override;
    void RepaintAll() override { _repaintAll = true; }
    int ReadKey() override;

private:
    int ColorPair(TerminalColor foreground, TerminalColor background) const;

    const GlyphSet* _glyphs = nullptr;
    bool _hasColors = false;
    bool _repaintAll = false;
};

}  // namespace Kestrel::Frontends
