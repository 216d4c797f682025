#pragma once

// What the terminal game needs of a terminal: its size, its glyphs, showing a
// grid of characters and reading keys. The real one is CursesScreen; tests
// give the game a screen of their own.

#include "frontends/terminal/CharGrid.h"
#include "frontends/terminal/GlyphSet.h"

namespace Kestrel::Frontends {

class TerminalScreen {
public:
    virtual ~TerminalScreen() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual const GlyphSet& Glyphs() const = 0;

    // Shows the grid; may send only what differs from the last frame.
    virtual void Show(const CharGrid& grid) = 0;
    // The next Show clears the terminal and sends every cell: after a resize
    // the terminal's picture of the screen no longer matches what was sent.
    virtual void RepaintAll() = 0;
    // The next key pressed, or -1 when none is waiting (never blocks).
    virtual int ReadKey() = 0;
};

}  // namespace Kestrel::Frontends
