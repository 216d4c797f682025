#include "frontends/terminal/TerminalGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "frontends/terminal/CursesScreen.h"
#include "frontends/terminal/ScreenPainter.h"

namespace Kestrel::Frontends {

namespace {

using Clock = std::chrono::steady_clock;

// A longer pause (the terminal was suspended) must not fast-forward a turn.
constexpr float kLongestFrame = 0.1f;

}  // namespace

TerminalGame::TerminalGame(std::string contentRoot, std::vector<LevelFile> levels)
    : _contentRoot(std::move(contentRoot)), _levels(std::move(levels)) {}

TerminalGame::~TerminalGame() = default;

int TerminalGame::Run() {
    if (_levels.empty()) {
        std::fprintf(stderr, "kestrel: there are no levels to play\n");
        return 1;
    }
    _screen = std::make_unique<CursesScreen>();
    if (!OpenLevel(0)) {
        _screen.reset();
        std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
        return 1;
    }
    const auto frame = std::chrono::duration<double>(1.0 / kFramesPerSecond);
    auto last = Clock::now();
    for (;;) {
        for (int key = _screen->ReadKey(); key != -1; key = _screen->ReadKey())
            if (!HandleKey(CommandForKey(key))) return 0;
        const auto now = Clock::now();
        Update(std::min(kLongestFrame, std::chrono::duration<float>(now - last).count()));
        last = now;
        if (!_failure.empty()) {
            _screen.reset();
            std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
            return 1;
        }
        Draw();
        std::this_thread::sleep_until(now + frame);
    }
}

bool TerminalGame::OpenLevel(std::size_t index) {
    _current = index % _levels.size();
    _bannerShownFor = 0;
    _session.reset();  // the old scene goes before the new one is built
    _session = std::make_unique<LevelSession>(_contentRoot, _levels[_current]);
    _failure = _session->Start();
    return _failure.empty();
}

bool TerminalGame::HandleKey(const KeyCommand& command) {
    switch (command.action) {
        case KeyAction::Quit: return false;
        case KeyAction::Restart: OpenLevel(_current); break;
        case KeyAction::NextLevel: OpenLevel(_current + 1); break;
        case KeyAction::Swipe:
            if (!_session->IsComplete()) _session->Swipe(command.direction);
            break;
        case KeyAction::Resize:
        case KeyAction::None: break;
    }
    return true;
}

void TerminalGame::Update(float seconds) {
    _session->Step(seconds);
    if (!_session->IsComplete()) return;
    _bannerShownFor += seconds;
    if (_session->IsOver() && _bannerShownFor >= kBannerSeconds) OpenLevel(_current + 1);
}

void TerminalGame::Draw() {
    CharGrid grid(_screen->Width(), _screen->Height());
    ScreenContent content;
    if (auto picture = _session->Picture()) content.board = std::move(*picture);
    content.levelNumber = static_cast<int>(_current) + 1;
    content.levelCount = static_cast<int>(_levels.size());
    content.turns = _session->Turns();
    if (_session->IsComplete()) content.banner = "Level complete";
    ScreenPainter(_screen->Glyphs()).Paint(content, grid);
    _screen->Show(grid);
}

}  // namespace Kestrel::Frontends
