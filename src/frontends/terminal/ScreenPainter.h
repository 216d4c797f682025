#pragma once

// Lays out the whole terminal screen: a title line, the board, a side panel
// with the exits and their trucks, and the keys. A terminal too small for
// the board gets a plain message saying so instead.

#include <optional>
#include <string>
#include <vector>

#include "game/app/BoardPicture.h"
#include "frontends/terminal/BoardPainter.h"
#include "frontends/terminal/CharGrid.h"

namespace Kestrel::Frontends {

// An open window of the interface: its id and the texts it shows.
struct WindowPanel {
    std::string id;
    std::vector<std::string> lines;
};

struct ScreenContent {
    BoardPicture board;
    std::string levelLabel;  // the game's level label ("Level 3", "Level 1 of 2")
    std::vector<WindowPanel> windows;  // drawn over the board, framed, in order
    int turns = 0;
    std::optional<std::string> banner;  // shown across the board, e.g. "Level complete"
    std::optional<std::string> hint;    // the last hint asked for, in the panel
    std::vector<std::string> notices;   // what the game tells the player, oldest first
    bool levelKeys = true;              // restart and next level act (not in the tutorial)
};

class ScreenPainter {
public:
    static constexpr int kPanelWidth = 32;
    static constexpr const char* kKeysLine = "arrows/WASD swipe   r restart   n next level   h hint   q quit";
    // The keys line where restart and next level do nothing.
    static constexpr const char* kSwipeKeysLine = "arrows/WASD swipe   h hint   q quit";

    explicit ScreenPainter(const GlyphSet& glyphs) : _glyphs(glyphs), _board(glyphs) {}

    static int RequiredWidth(const BoardPicture& board);
    static int RequiredHeight(const BoardPicture& board);

    void Paint(const ScreenContent& content, CharGrid& grid) const;

private:
    void PaintTooSmall(const ScreenContent& content, CharGrid& grid) const;
    static void PaintNotice(const std::vector<std::string>& notices, CharGrid& grid, int y);
    // Answers the row after the panel's last line.
    int PaintPanel(const ScreenContent& content, CharGrid& grid, int left, int top) const;
    // A window wider than the board reaches under the panel: it starts below
    // the panel's last line (panelEnd), so the status stays in sight.
    void PaintWindow(const WindowPanel& window, CharGrid& grid, int left, int top, const BoardPicture& board,
                     int panelEnd) const;
    void PaintBanner(const std::string& text, CharGrid& grid, int left, int top, const BoardPicture& board) const;
    std::string TruckGauge(const BoardPicture::Exit& exit) const;

    const GlyphSet& _glyphs;
    BoardPainter _board;
};

}  // namespace Kestrel::Frontends
