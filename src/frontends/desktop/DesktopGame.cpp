#include "frontends/desktop/DesktopGame.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "frontends/desktop/AudioOutput.h"
#include "frontends/gles/GlApi.h"

namespace Kestrel::Frontends {

namespace {

using Clock = std::chrono::steady_clock;

// Frames per second until the game asks for a rate.
constexpr int kDefaultFrameRate = 60;

}  // namespace

DesktopGame::DesktopGame(std::string contentRoot)
    : _contentRoot(contentRoot), _game(std::make_unique<Game>(std::move(contentRoot))) {}

DesktopGame::DesktopGame(std::string contentRoot, std::vector<LevelFile> levels)
    : _contentRoot(std::move(contentRoot)), _levels(std::move(levels)) {}

DesktopGame::~DesktopGame() = default;

std::string DesktopGame::Open(const GlWindow::Options& options) {
    if (!_game && _levels.empty()) return _failure = "there are no levels to play";
    std::string error;
    _window = GlWindow::Open(options, &error);
    if (!_window) return _failure = error;
    _view = std::make_unique<GameView>(_text);
    if (error = _view->Init(); !error.empty()) return _failure = error;
    // Screenshots, tests and benchmarks are silent.
    if (!options.offscreen) _audio = AudioOutput::Open();
    if (!_game) {
        OpenLevel(0);
        return _failure;
    }
    UpdateScreen();
    _failure = _game->Start();
    return _failure;
}

Engine::FrameLoop& DesktopGame::Loop() const { return _game ? _game->Loop() : _session->ActiveScene().Loop(); }

Engine::Scene& DesktopGame::ActiveScene() { return _game ? _game->ActiveScene() : _session->ActiveScene(); }

const Theme& DesktopGame::Look() { return _game ? _game->Look() : _session->Look(); }

bool DesktopGame::IsLevelComplete() const { return _game ? _game->IsLevelComplete() : _session->IsComplete(); }

bool DesktopGame::IsSettled() {
    if (_game) return _game->IsTouchOver() && !_game->IsTurnRunning();
    return _session->IsTouchOver() && !_session->IsTurnRunning();
}

void DesktopGame::Restart() {
    if (_game) _game->Tap(Game::kRestartButton);
    else OpenLevel(_current);
}

void DesktopGame::NextLevel() {
    if (_game) _game->Tap(Game::kSkipButton);
    else OpenLevel(_current + 1);
}

bool DesktopGame::OpenLevel(std::size_t index) {
    _current = index % _levels.size();
    _bannerShownFor = 0;
    _mouseDown = false;
    _pressedButton.reset();
    _hint.Forget();
    if (_view) _view->ResetBand();
    _session.reset();  // the old scene goes before the new one is built
    _session = std::make_unique<LevelSession>(_contentRoot);
    UpdateScreen();
    _failure = _session->Load(_levels[_current]);
    return _failure.empty();
}

void DesktopGame::UpdateScreen() {
    if ((!_session && !_game) || !_window) return;
    const int height = LevelSession::kScreenHeight;
    const int width = std::max(1, height * _window->WindowWidth() / std::max(1, _window->WindowHeight()));
    Engine::ScreenInfo& screen = Loop().Screen();
    if (screen.Width() != width || screen.Height() != height) screen.SetSize(width, height);
}

Engine::Vec2 DesktopGame::ToTouch(float windowX, float windowY) const {
    const Engine::ScreenInfo& screen = Loop().Screen();
    const float w = static_cast<float>(std::max(1, _window->WindowWidth()));
    const float h = static_cast<float>(std::max(1, _window->WindowHeight()));
    return {windowX / w * screen.Width(), (1 - windowY / h) * screen.Height()};
}

Engine::Vec2 DesktopGame::ToWindow(const Engine::Vec2& touch) const {
    const Engine::ScreenInfo& screen = Loop().Screen();
    const float w = static_cast<float>(_window->WindowWidth());
    const float h = static_cast<float>(_window->WindowHeight());
    return {touch.x / screen.Width() * w, (1 - touch.y / screen.Height()) * h};
}

void DesktopGame::Swipe(MoveDirection direction) {
    if (IsLevelComplete()) return;
    if (_game) _game->Swipe(direction);
    else _session->Swipe(direction);
    _hint.Forget();
}

void DesktopGame::AskForHint() {
    if (_game) _hint.Ask(*_game);
    else _hint.Ask(*_session);
}

int DesktopGame::Run() {
    if (!_failure.empty()) {
        std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
        return 1;
    }
    auto last = Clock::now();
    while (true) {
        const auto now = Clock::now();
        const float seconds = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        if (!Frame(seconds)) break;
        // The rate the game asks for (FPSLocker); vsync, where the driver
        // has it, keeps each picture whole and may make a frame longer.
        const int rate = Loop().Screen().TargetFrameRate();
        const auto frame = std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kDefaultFrameRate));
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
    if (_failure.empty()) return 0;
    std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
    return 1;
}

bool DesktopGame::Frame(float seconds) {
    SDL_Event event;
    while (!_quit && SDL_PollEvent(&event)) HandleEvent(event);
    if (_quit || !_failure.empty()) return false;
    Step(seconds);
    if (!_failure.empty()) return false;
    Draw();
    if (!_window->IsOffscreen()) _window->Present();
    return true;
}

void DesktopGame::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) HandleKey(event.key.keysym.sym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            HandlePress(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (!_mouseDown || _pressedButton || event.motion.which == SDL_TOUCH_MOUSEID) break;
            Loop().Input().MoveTo(ToTouch(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (!_mouseDown || event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            HandleRelease(event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come in shares of the window; the first finger is the touch.
            const float x = event.tfinger.x * _window->WindowWidth();
            const float y = event.tfinger.y * _window->WindowHeight();
            if (event.type == SDL_FINGERDOWN && !_mouseDown) HandlePress(x, y);
            if (event.type == SDL_FINGERMOTION && _mouseDown && !_pressedButton)
                Loop().Input().MoveTo(ToTouch(x, y));
            if (event.type == SDL_FINGERUP && _mouseDown) HandleRelease(x, y);
            break;
        }
        default: break;
    }
}

Engine::Vec2 DesktopGame::ToDrawn(float windowX, float windowY) const {
    const float scaleX = static_cast<float>(_window->PixelWidth()) / std::max(1, _window->WindowWidth());
    const float scaleY = static_cast<float>(_window->PixelHeight()) / std::max(1, _window->WindowHeight());
    return {windowX * scaleX, _window->PixelHeight() - windowY * scaleY};
}

void DesktopGame::HandlePress(float windowX, float windowY) {
    _mouseDown = true;
    _hud.Layout(_window->PixelWidth(), _window->PixelHeight());
    const Engine::Vec2 drawn = ToDrawn(windowX, windowY);
    _pressedButton = _hud.ButtonAt(drawn.x, drawn.y, Look(), !_game);
    // A press on a button of this window's own is the button's: the game
    // sees no touch. Any other press is a touch, and the scene's own
    // interface routes it to its buttons.
    if (!_pressedButton) Loop().Input().Press(ToTouch(windowX, windowY));
}

void DesktopGame::HandleRelease(float windowX, float windowY) {
    _mouseDown = false;
    if (!_pressedButton) {
        // The last stretch of a drag may come with the release alone; the
        // swipe detector reads travel while the finger moves, so it is
        // moved there first.
        Engine::TouchInput& input = Loop().Input();
        input.MoveTo(ToTouch(windowX, windowY));
        input.Release(ToTouch(windowX, windowY));
        return;
    }
    const HudButton pressed = *_pressedButton;
    _pressedButton.reset();
    const Engine::Vec2 drawn = ToDrawn(windowX, windowY);
    // Clicked only when released on the button it was pressed on.
    if (_hud.ButtonAt(drawn.x, drawn.y, Look(), !_game) != pressed) return;
    if (pressed == HudButton::Restart) Restart();
    if (pressed == HudButton::Skip) NextLevel();
    if (pressed == HudButton::Hint) AskForHint();
}

void DesktopGame::HandleKey(int key) {
    switch (key) {
        case SDLK_UP: case SDLK_w: Swipe(MoveDirection::Up); break;
        case SDLK_DOWN: case SDLK_s: Swipe(MoveDirection::Down); break;
        case SDLK_LEFT: case SDLK_a: Swipe(MoveDirection::Left); break;
        case SDLK_RIGHT: case SDLK_d: Swipe(MoveDirection::Right); break;
        case SDLK_r: Restart(); break;
        case SDLK_n: NextLevel(); break;
        case SDLK_h: AskForHint(); break;
        case SDLK_m: _muted = !_muted; break;
        case SDLK_ESCAPE: case SDLK_q: _quit = true; break;
        default: break;
    }
}

void DesktopGame::Step(float seconds) {
    if (_game) {
        _game->Step(seconds);
        // Nothing is left to play: the player is told why, not left on a finished board.
        if (!_game->Failure().empty()) _failure = _game->Failure();
        _hint.Step(*_game);
    } else {
        _session->Step(seconds);
        _hint.Step(*_session);
    }
    if (_audio) _audio->Feed(Loop().Service<Engine::AudioMixer>(), _muted);
    if (_view) _view->Step(seconds, Loop());
    if (_game || !_session->IsComplete()) return;
    _bannerShownFor += seconds;
    if (_session->IsOver() && _bannerShownFor >= kBannerSeconds) OpenLevel(_current + 1);
}

void DesktopGame::Draw() {
    const int width = _window->PixelWidth(), height = _window->PixelHeight();
    _hud.Layout(width, height);
    HudContent content;
    content.levelControls = !_game;
    if (_session) {
        content.levelNumber = static_cast<int>(_current) + 1;
        content.levelCount = static_cast<int>(_levels.size());
        content.levelName = _session->Level().name;
        content.turns = _session->TurnsBegun();
    }
    content.complete = IsLevelComplete();
    content.muted = _muted;
    content.pressed = _pressedButton;
    content.hint = _hint.Text();
    _view->Draw(ActiveScene(), Loop(), width, height, _hud, content, Look());
}

std::optional<Engine::Vec2> DesktopGame::PictureOf(const Engine::Vec3& world) const {
    return _view ? _view->PictureOf(world) : std::nullopt;
}

Engine::PngImage DesktopGame::Capture() const {
    const int width = _window->PixelWidth(), height = _window->PixelHeight();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Engine::PngImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
            image.SetPixel(x, y, {pixels[at], pixels[at + 1], pixels[at + 2], 255});
        }
    return image;
}

}  // namespace Kestrel::Frontends
