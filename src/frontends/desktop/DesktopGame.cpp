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

}  // namespace

// What the game tells the player is drawn over it (LevelHud) and its log
// message goes to standard error.
DesktopGame::DesktopGame(std::unique_ptr<RunningGame> game) : _played(std::move(game)) {
    _played->onNoticeDetail.Subscribe(this, [](const PlayerNotices::Detail& detail) {
        std::fprintf(stderr, "kestrel: %s\n", detail.Line().c_str());
    });
}

DesktopGame::~DesktopGame() { _played->onNoticeDetail.UnsubscribeAll(this); }

std::string DesktopGame::Open(const GlWindow::Options& options) {
    std::string error;
    _window = GlWindow::Open(options, &error);
    if (!_window) return _failure = error;
    _view = std::make_unique<GameView>(_text);
    if (error = _view->Init(); !error.empty()) return _failure = error;
    // Screenshots, tests and benchmarks are silent.
    if (!options.offscreen) _audio = AudioOutput::Open();
    UpdateScreen();
    _failure = _played->Start();
    return _failure;
}

void DesktopGame::UpdateScreen() {
    if (!_window) return;
    const int height = RunningGame::kScreenHeight;
    const int width = std::max(1, height * _window->WindowWidth() / std::max(1, _window->WindowHeight()));
    _played->SetScreenSize(width, height);
}

// Window coordinates run down from the top and touches run up from the bottom, so y is flipped: y
// = 200 in a window 800 high lands at 0.75 of the screen's height.
Engine::Vec2 DesktopGame::ToTouch(float windowX, float windowY) const {
    const Engine::ScreenInfo& screen = Loop().Screen();
    const float w = static_cast<float>(std::max(1, _window->WindowWidth()));
    const float h = static_cast<float>(std::max(1, _window->WindowHeight()));
    return {windowX / w * screen.Width(), (1 - windowY / h) * screen.Height()};
}

// The inverse of ToTouch.
Engine::Vec2 DesktopGame::ToWindow(const Engine::Vec2& touch) const {
    const Engine::ScreenInfo& screen = Loop().Screen();
    const float w = static_cast<float>(_window->WindowWidth());
    const float h = static_cast<float>(_window->WindowHeight());
    return {touch.x / screen.Width() * w, (1 - touch.y / screen.Height()) * h};
}

int DesktopGame::Run() {
    if (!_failure.empty()) {
        std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
        return 1;
    }
    auto last = Clock::now();
    while (true) {
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!Frame(seconds)) break;
        // The rate the game asks for (FPSLocker); vsync, where the driver
        // has it, keeps each picture whole and may make a frame longer.
        // A scene that asks for no rate is drawn as fast as vsync allows.
        if (const int rate = Loop().Screen().TargetFrameRate(); rate > 0)
            std::this_thread::sleep_until(
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
    }
    _played->End();
    if (_failure.empty()) return 0;
    std::fprintf(stderr, "kestrel: %s\n", _failure.c_str());
    return 1;
}

bool DesktopGame::Frame(float seconds) {
    SDL_Event event;
    while (!_quit && SDL_PollEvent(&event)) HandleEvent(event);
    if (_quit || !_failure.empty()) return false;
    Step(seconds);
    // Checked again because Step may have opened a next level that failed to load, which leaves
    // nothing fit to draw.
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
            if (!_mouseDown || _hintPressed || event.motion.which == SDL_TOUCH_MOUSEID) break;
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
            if (event.type == SDL_FINGERMOTION && _mouseDown && !_hintPressed)
                Loop().Input().MoveTo(ToTouch(x, y));
            if (event.type == SDL_FINGERUP && _mouseDown) HandleRelease(x, y);
            break;
        }
        default: break;
    }
}

// Window units to drawn pixels, counted up from the bottom as the buttons are laid out. On a
// display with two pixels per unit, y = 200 in a window 800 high becomes 1600 - 400 = 1200.
Engine::Vec2 DesktopGame::ToDrawn(float windowX, float windowY) const {
    const float scaleX = static_cast<float>(_window->PixelWidth()) / std::max(1, _window->WindowWidth());
    const float scaleY = static_cast<float>(_window->PixelHeight()) / std::max(1, _window->WindowHeight());
    return {windowX * scaleX, _window->PixelHeight() - windowY * scaleY};
}

void DesktopGame::HandlePress(float windowX, float windowY) {
    _mouseDown = true;
    _hud.Layout(_window->PixelWidth(), _window->PixelHeight());
    const Engine::Vec2 drawn = ToDrawn(windowX, windowY);
    _hintPressed = _hud.IsOnHintButton(drawn.x, drawn.y, _played->Look());
    // A press on the hint button is the button's: the game sees no touch.
    // Any other press is a touch, and the scene's own interface routes it
    // to its buttons.
    if (!_hintPressed) Loop().Input().Press(ToTouch(windowX, windowY));
}

void DesktopGame::HandleRelease(float windowX, float windowY) {
    _mouseDown = false;
    if (!_hintPressed) {
        // The last stretch of a drag may come with the release alone; the
        // swipe detector reads travel while the finger moves, so it is
        // moved there first.
        Engine::TouchInput& input = Loop().Input();
        input.MoveTo(ToTouch(windowX, windowY));
        input.Release(ToTouch(windowX, windowY));
        return;
    }
    _hintPressed = false;
    const Engine::Vec2 drawn = ToDrawn(windowX, windowY);
    // Clicked only when released on the button it was pressed on.
    if (_hud.IsOnHintButton(drawn.x, drawn.y, _played->Look())) AskForHint();
}

void DesktopGame::HandleKey(int key) {
    switch (key) {
        case SDLK_UP: case SDLK_w: Swipe(MoveDirection::Up); break;
        case SDLK_DOWN: case SDLK_s: Swipe(MoveDirection::Down); break;
        case SDLK_LEFT: case SDLK_a: Swipe(MoveDirection::Left); break;
        case SDLK_RIGHT: case SDLK_d: Swipe(MoveDirection::Right); break;
        // What a finger would do: a tap on the button, which does nothing
        // when the screen shows no such button.
        case SDLK_r: _played->Restart(); break;
        case SDLK_n: _played->Next(); break;
        case SDLK_h: AskForHint(); break;
        case SDLK_m: _played->SetMuted(!_played->IsMuted()); break;
        case SDLK_ESCAPE: case SDLK_q: _quit = true; break;
        default: break;
    }
}

void DesktopGame::Step(float seconds) {
    _played->Step(seconds);
    // Nothing is left to play: the player is told why, not left on a finished board.
    if (!_played->Failure().empty()) _failure = _played->Failure();
    if (_audio) _audio->Feed(Loop().Service<Engine::AudioMixer>());
    if (_view) _view->Step(seconds, _played->ScreenView());
}

void DesktopGame::Draw() {
    const int width = _window->PixelWidth(), height = _window->PixelHeight();
    _hud.Layout(width, height);
    HudContent content;
    content.complete = _played->IsLevelComplete();
    content.hintPressed = _hintPressed;
    content.hint = _played->HintText();
    for (const PlayerNotices::Notice& notice : _played->Notices()) content.notices.push_back(notice.text);
    _view->Draw(_played->View(), width, height, _hud, content, _played->Look());
}

// Gives nothing until Open has made the view.
std::optional<Engine::Vec2> DesktopGame::PictureOf(const Engine::Vec3& world) const {
    return _view ? _view->PictureOf(world) : std::nullopt;
}

// Reads back the current framebuffer, so it belongs after a Draw.
Engine::PngImage DesktopGame::Capture() const {
    const int width = _window->PixelWidth(), height = _window->PixelHeight();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // Rows come without padding, as the index below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Engine::PngImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // GL's first row is the bottom one and the image's is the top one: in a picture 100
            // high, y = 0 reads row 99.
            const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
            // Alpha is set to 255, so blending left in the framebuffer cannot make the image
            // see-through.
            image.SetPixel(x, y, {pixels[at], pixels[at + 1], pixels[at + 2], 255});
        }
    return image;
}

}  // namespace Kestrel::Frontends
