#include "frontends/terminal/TerminalGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/scene/Scene.h"
#include "frontends/terminal/CursesScreen.h"

namespace Kestrel::Frontends {

namespace {

using Clock = std::chrono::steady_clock;

// A longer pause (the terminal was suspended) must not fast-forward a turn.
constexpr float kLongestFrame = 0.1f;

}  // namespace

TerminalGame::TerminalGame(std::string contentRoot)
    : _contentRoot(contentRoot), _game(std::make_unique<Game>(std::move(contentRoot))) {}

TerminalGame::TerminalGame(std::string contentRoot, std::vector<LevelFile> levels)
    : _contentRoot(std::move(contentRoot)), _levels(std::move(levels)) {}

TerminalGame::~TerminalGame() = default;

int TerminalGame::Run() {
    if (!_game && _levels.empty()) {
        std::fprintf(stderr, "kestrel: there are no levels to play\n");
        return 1;
    }
    auto screen = std::make_unique<CursesScreen>();
    bool playing = Start();
    const auto frame = std::chrono::duration<double>(1.0 / kFramesPerSecond);
    auto last = Clock::now();
    while (playing) {
        const auto now = Clock::now();
        playing = Frame(*screen, std::min(kLongestFrame, std::chrono::duration<float>(now - last).count()));
        last = now;
        if (playing) std::this_thread::sleep_until(now + frame);
    }
    screen.reset();  // the terminal is given back before the failure is told
    if (_failure.empty()) return 0;
    std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
    return 1;
}

bool TerminalGame::Start() {
    if (_game) {
        _failure = _game->Start();
        return _failure.empty();
    }
    return !_levels.empty() && OpenLevel(0);
}

Engine::Scene& TerminalGame::ActiveScene() { return _game ? _game->ActiveScene() : _session->ActiveScene(); }

bool TerminalGame::Frame(TerminalScreen& screen, float seconds) {
    if (!_failure.empty()) return false;
    for (int key = screen.ReadKey(); key != -1; key = screen.ReadKey())
        if (!HandleKey(screen, CommandForKey(key))) return false;
    Update(seconds);
    if (!_failure.empty()) return false;
    CharGrid grid(screen.Width(), screen.Height());
    ScreenPainter(screen.Glyphs()).Paint(Content(), grid);
    screen.Show(grid);
    return true;
}

bool TerminalGame::OpenLevel(std::size_t index) {
    _current = index % _levels.size();
    _bannerShownFor = 0;
    _hint.Forget();
    _session.reset();  // the old scene goes before the new one is built
    _session = std::make_unique<LevelSession>(_contentRoot);
    _failure = _session->Load(_levels[_current]);
    return _failure.empty();
}

bool TerminalGame::HandleKey(TerminalScreen& screen, const KeyCommand& command) {
    if (command.action == KeyAction::Quit) return false;
    if (command.action == KeyAction::Resize) {
        screen.RepaintAll();
        return true;
    }
    // The player cannot see the board: only quitting acts.
    if (IsTooSmall(screen)) return true;
    if (_game) return HandleGameKey(command);
    switch (command.action) {
        case KeyAction::Restart: OpenLevel(_current); break;
        case KeyAction::NextLevel: OpenLevel(_current + 1); break;
        case KeyAction::Swipe:
            if (_session->IsComplete()) break;
            _session->Swipe(command.direction);
            _hint.Forget();
            break;
        case KeyAction::Hint:
            _hint.Ask(*_session);
            break;
        default: break;
    }
    return true;
}

// A key is what a finger would do: a drag, or a tap on a button (which does
// nothing when the screen shows no such button).
bool TerminalGame::HandleGameKey(const KeyCommand& command) {
    switch (command.action) {
        case KeyAction::Restart: _game->Tap(Game::kRestartButton); break;
        case KeyAction::NextLevel: _game->Tap(Game::kSkipButton); break;
        case KeyAction::Swipe:
            _game->Swipe(command.direction);
            _hint.Forget();
            break;
        case KeyAction::Hint:
            _hint.Ask(*_game);
            break;
        default: break;
    }
    return true;
}

bool TerminalGame::IsTooSmall(const TerminalScreen& screen) {
    const std::optional<BoardPicture> picture = _reader.Read(ActiveScene());
    if (!picture) return false;
    return screen.Width() < ScreenPainter::RequiredWidth(*picture) ||
           screen.Height() < ScreenPainter::RequiredHeight(*picture);
}

void TerminalGame::Update(float seconds) {
    if (_game) {
        _game->Step(seconds);
        // Nothing is left to play: the player is told why, not left on a finished board.
        if (!_game->Failure().empty()) _failure = _game->Failure();
        _hint.Step(*_game);
        return;
    }
    _session->Step(seconds);
    _hint.Step(*_session);
    if (!_session->IsComplete()) return;
    _bannerShownFor += seconds;
    if (_session->IsOver() && _bannerShownFor >= kBannerSeconds) OpenLevel(_current + 1);
}

ScreenContent TerminalGame::GameContent() {
    ScreenContent content;
    if (std::optional<BoardPicture> picture = _reader.Read(_game->ActiveScene())) {
        content.board = std::move(*picture);
        content.board.levelName = _game->LevelTitle();
        content.board.turnRunning = _game->IsTurnRunning();
        content.board.complete = _game->IsLevelComplete();
    }
    content.levelLabel = _game->LevelLabel();
    if (!content.levelLabel) content.levelLabel = _game->ActiveScene().GetName();
    for (Game::OpenWindow& window : _game->OpenWindows())
        content.windows.push_back({std::move(window.id), std::move(window.texts)});
    content.turns = _game->TurnsInScene();
    content.hint = _hint.Text();
    if (_game->IsLevelComplete()) content.banner = _game->Look().levelComplete;
    return content;
}

ScreenContent TerminalGame::Content() {
    if (_game) return GameContent();
    ScreenContent content;
    if (std::optional<BoardPicture> picture = _reader.Read(_session->ActiveScene())) {
        content.board = std::move(*picture);
        content.board.levelName = _session->Level().name;
        content.board.turnRunning = _session->IsTurnRunning();
        content.board.complete = _session->IsComplete();
    }
    content.levelNumber = static_cast<int>(_current) + 1;
    content.levelCount = static_cast<int>(_levels.size());
    content.turns = _session->TurnsBegun();
    if (_session->IsComplete()) content.banner = _session->Look().levelComplete;
    content.hint = _hint.Text();
    return content;
}

}  // namespace Kestrel::Frontends
