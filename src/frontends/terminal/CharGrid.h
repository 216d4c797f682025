#pragma once

// A rectangle of character cells with colours: what the terminal shows, built
// without a terminal so that drawing can be tested as plain text.

#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/TerminalColor.h"

namespace Kestrel::Frontends {

struct CharCell {
    std::string glyph = " ";  // one column wide, UTF-8
    TerminalColor foreground = TerminalColor::Default;
    TerminalColor background = TerminalColor::Default;
    bool bold = false;

    bool operator==(const CharCell&) const = default;
};

class CharGrid {
public:
    CharGrid(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

    // Writes outside the grid are dropped, so callers may draw partly off-screen.
    void Put(int x, int y, const CharCell& cell);
    // Writes text one character per column (UTF-8 aware), in one style.
    void Write(int x, int y, std::string_view text, const CharCell& style = {});
    const CharCell& At(int x, int y) const;
    CharCell& At(int x, int y);

    // One row as plain text, trailing spaces kept.
    std::string RowText(int y) const;

private:
    int _width;
    int _height;
    std::vector<CharCell> _cells;
};

// Splits UTF-8 text into its characters (a malformed byte stands alone).
std::vector<std::string> SplitCharacters(std::string_view text);

}  // namespace Kestrel::Frontends
