/*
 * Plays a RunningGame in a terminal. Run starts the game and then repeats Frame, which handles the
 * waiting keys, steps the game by the real time passed and paints a fresh snapshot of its state.
 * _failure ties the steps together: once it holds text the loop ends and Run answers 1. Notice
 * details arrive through a subscription and are held while standard error is the terminal being
 * drawn on. A caller with a screen of its own calls Start once, then Frame until it answers false.
 */
#include "frontends/terminal/TerminalGame.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "engine/scene/Scene.h"
#include "frontends/terminal/CursesScreen.h"

namespace Kestrel::Frontends {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

TerminalGame::TerminalGame(std::unique_ptr<RunningGame> game) : _played(std::move(game)) {
    _played->onNoticeDetail.Subscribe(this, &TerminalGame::TellDetail);
}

TerminalGame::~TerminalGame() {
    // _heldNotices is declared after _played and so is destroyed before it: a detail told while
    // the game is torn down would reach a dead vector.
    _played->onNoticeDetail.UnsubscribeAll(this);
    TellHeldNotices();
}

void TerminalGame::TellDetail(const PlayerNotices::Detail& detail) {
    std::string line = "kestrel: " + detail.Line();
    if (_stderrIsTheScreen) {
        _heldNotices.push_back(std::move(line));
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void TerminalGame::TellHeldNotices() {
    for (const std::string& line : _heldNotices) std::fprintf(stderr, "%s\n", line.c_str());
    _heldNotices.clear();
}

int TerminalGame::Run() {
    // Started before curses takes the terminal, so a failure here can be printed at once.
    if (_failure = _played->Start(); !_failure.empty()) {
        std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
        return 1;
    }
    // With standard error redirected to a file this is false, and details are written as they
    // come.
    _stderrIsTheScreen = isatty(STDERR_FILENO) != 0;
    auto screen = std::make_unique<CursesScreen>();
    const auto frame = std::chrono::duration<double>(1.0 / kFramesPerSecond);
    auto last = Clock::now();
    for (bool playing = true; playing;) {
        const auto now = Clock::now();
        playing = Frame(*screen, std::chrono::duration<float>(now - last).count());
        last = now;
        // Measured from the frame's start, so its work counts: after 10 ms of work it sleeps about
        // 23 ms, and after more than 33 ms not at all.
        if (playing) std::this_thread::sleep_until(now + frame);
    }
    // Details told while the game ends are still held, as the screen is open until the next line.
    _played->End();
    screen.reset();  // the terminal is given back before the failure is told
    _stderrIsTheScreen = false;
    TellHeldNotices();
    if (_failure.empty()) return 0;
    std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
    return 1;
}

bool TerminalGame::Start() {
    _failure = _played->Start();
    return _failure.empty();
}

bool TerminalGame::Frame(TerminalScreen& screen, float seconds) {
    if (!_failure.empty()) return false;
    // Takes every waiting key before the single step, so quick presses do not lag a frame each.
    // Quitting leaves the rest unread.
    for (int key = screen.ReadKey(); key != -1; key = screen.ReadKey())
        if (!HandleKey(screen, CommandForKey(key))) return false;
    _played->Step(seconds);
    // Nothing is left to play: the player is told why, not left on a finished board.
    if (_failure = _played->Failure(); !_failure.empty()) return false;
    CharGrid grid(screen.Width(), screen.Height());
    ScreenPainter(screen.Glyphs()).Paint(Content(), grid);
    screen.Show(grid);
    return true;
}

// A key is what a finger would do: a drag, or a tap on a button (which does
// nothing when the screen shows no such button).
bool TerminalGame::HandleKey(TerminalScreen& screen, const KeyCommand& command) {
    if (command.action == KeyAction::Quit) return false;
    // Handled before the size check, so a terminal that is still too small is repainted too.
    if (command.action == KeyAction::Resize) {
        screen.RepaintAll();
        return true;
    }
    // The player cannot see the board: only quitting acts.
    if (IsTooSmall(screen)) return true;
    switch (command.action) {
        case KeyAction::Restart: _played->Restart(); break;
        case KeyAction::NextLevel: _played->Next(); break;
        case KeyAction::Swipe: _played->Swipe(command.direction); break;
        case KeyAction::Hint: _played->AskForHint(); break;
        case KeyAction::Tap: _played->Tap(command.button); break;
        case KeyAction::CloseWindow:
            // Stops at the first button that takes the tap, so one key press acts on one button at
            // most.
            for (const char* button : kCloseButtons)
                if (_played->Tap(button)) break;
            break;
        default: break;
    }
    return true;
}

bool TerminalGame::IsTooSmall(const TerminalScreen& screen) {
    const std::optional<BoardPicture>& picture = _played->View().board;
    // Without a board there is nothing to fit, so keys act at any size.
    if (!picture) return false;
    return screen.Width() < ScreenPainter::RequiredWidth(*picture) ||
           screen.Height() < ScreenPainter::RequiredHeight(*picture);
}

ScreenContent TerminalGame::Content() {
    ScreenContent content;
    if (const std::optional<BoardPicture>& picture = _played->View().board) content.board = *picture;
    content.levelLabel = _played->LevelLabel().value_or(_played->ActiveScene().GetName());
    for (RunningGame::OpenWindow& window : _played->OpenWindows())
        content.windows.push_back({std::move(window.id), std::move(window.texts)});
    content.turns = _played->TurnsInScene();
    content.hint = _played->HintText();
    // One flag covers both keys: either button showing is enough.
    content.levelKeys = _played->Shows(RunningGame::kRestartButton) || _played->Shows(RunningGame::kSkipButton);
    if (_played->IsLevelComplete()) content.banner = _played->Look().levelComplete;
    for (const PlayerNotices::Notice& notice : _played->Notices()) content.notices.push_back(notice.text);
    return content;
}

}  // namespace Kestrel::Frontends
