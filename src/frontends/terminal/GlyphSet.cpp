/*
 * Holds the Unicode and ASCII glyph tables and picks arrows and vehicle noses from the set it is
 * called on, with a fallback for MoveDirection::None.
 */
#include "frontends/terminal/GlyphSet.h"

namespace Kestrel::Frontends {

const char* GlyphSet::Arrow(MoveDirection direction) const {
    switch (direction) {
        case MoveDirection::Up: return upArrow;
        case MoveDirection::Down: return downArrow;
        case MoveDirection::Left: return leftArrow;
        case MoveDirection::Right: return rightArrow;
        case MoveDirection::None: break;
    }
    return groundMark;
}

const char* GlyphSet::VehicleNose(MoveDirection facing) const {
    switch (facing) {
        case MoveDirection::Up: return vehicleUp;
        case MoveDirection::Down: return vehicleDown;
        case MoveDirection::Left: return vehicleLeft;
        case MoveDirection::Right: return vehicleRight;
        case MoveDirection::None: break;
    }
    return vehicleUp;
}

const GlyphSet& GlyphSet::Unicode() {
    // Filled by position, so the strings must follow the struct's field order. Junctions are
    // indexed by arm bits: up 1 plus right 8 is 9, the corner "└".
    static const GlyphSet glyphs{
        {" ", "╵", "╷", "│", "╴", "┘", "┐", "┤", "╶", "└", "┌", "├", "─", "┴", "┬", "┼"},
        {" ", "╹", "╻", "┃", "╸", "┛", "┓", "┫", "╺", "┗", "┏", "┣", "━", "┻", "┳", "╋"},
        "·", "↑", "↓", "←", "→", "▲", "▼", "◀", "▶", "■", "□"};
    return glyphs;
}

const GlyphSet& GlyphSet::Ascii() {
    // In the light array, indices 1 to 3 are vertical, 4, 8 and 12 horizontal, and the other
    // non-zero ones share one corner glyph.
    static const GlyphSet glyphs{
        {" ", "|", "|", "|", "-", "+", "+", "+", "-", "+", "+", "+", "-", "+", "+", "+"},
        {" ", "#", "#", "#", "=", "#", "#", "#", "=", "#", "#", "#", "=", "#", "#", "#"},
        ".", "^", "v", "<", ">", "^", "v", "<", ">", "#", "."};
    return glyphs;
}

}  // namespace Kestrel::Frontends
