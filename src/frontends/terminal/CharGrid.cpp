/*
 * Stores cells row by row in one vector and splits UTF-8 text so that each character fills one
 * cell.
 */
#include "frontends/terminal/CharGrid.h"

#include <algorithm>

namespace Kestrel::Frontends {

namespace {

int Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        // Capped at the bytes left, so a character cut off at the end yields a shorter piece.
        const std::size_t length = std::min<std::size_t>(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

// _cells is sized from the clamped members, so they must stay declared before it.
CharGrid::CharGrid(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)), _cells(static_cast<std::size_t>(_width) * _height) {}

void CharGrid::Put(int x, int y, const CharCell& cell) {
    if (Contains(x, y)) At(x, y) = cell;
}

void CharGrid::Write(int x, int y, std::string_view text, const CharCell& style) {
    CharCell cell = style;
    for (const std::string& character : SplitCharacters(text)) {
        cell.glyph = character;
        // x advances even when Put drops the character: "abcd" written at x = -2 shows "cd" from
        // column 0.
        Put(x++, y, cell);
    }
}

// Does no range check: x and y must satisfy Contains.
const CharCell& CharGrid::At(int x, int y) const { return _cells[static_cast<std::size_t>(y) * _width + x]; }

CharCell& CharGrid::At(int x, int y) { return _cells[static_cast<std::size_t>(y) * _width + x]; }

std::string CharGrid::RowText(int y) const {
    std::string text;
    for (int x = 0; x < _width; ++x) text += At(x, y).glyph;
    return text;
}

}  // namespace Kestrel::Frontends
