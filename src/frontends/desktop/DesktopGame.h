#pragma once

// The desktop front-end: an SDL window drawn with OpenGL ES. It plays a
// running game (the whole game, or level files in order); the scene's own
// interface shows the level label and the restart and skip buttons, and `r`
// and `n` tap those buttons, so the buttons decide what happens.
//
// The window stands for a phone screen of the game's height: mouse drags
// and touches become touches of the engine's touch input at the same share
// of that screen (origin bottom left, y up), so a swipe is as long as on a
// phone and the interface's buttons get their taps through its touch
// routing; keys swipe too.

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PngImage.h"
#include "frontends/desktop/GlWindow.h"
#include "frontends/desktop/TtfTextRasteriser.h"
#include "frontends/gles/GameView.h"
#include "frontends/gles/LevelHud.h"
#include "game/app/RunningGame.h"
#include "game/board/MoveDirection.h"

union SDL_Event;

namespace Kestrel::Frontends {

class AudioOutput;

class DesktopGame {
public:
    explicit DesktopGame(std::unique_ptr<RunningGame> game);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    // Opens the window and starts the game; answers why it could not, or an empty string.
    std::string Open(const GlWindow::Options& options);
    // Plays until the player quits or closes the window; answers the exit status.
    int Run();

    // One frame: the window's waiting events, `seconds` of play, a drawing
    // (shown unless off-screen). Answers false once the player has quit.
    bool Frame(float seconds);
    void HandleEvent(const SDL_Event& event);
    // `seconds` of play without events or drawing.
    void Step(float seconds);
    void Draw();
    // The picture last drawn, as it is on the screen.
    Engine::PngImage Capture() const;

    void Swipe(MoveDirection direction) { _played->Swipe(direction); }
    // The swipes fed in have been read to their end and no turn runs.
    bool IsSettled() { return _played->IsSettled(); }
    // Asks for the next swipe of a shortest solution from the board at
    // rest; the hint is shown once found (the search takes a share of each frame).
    void AskForHint() { _played->AskForHint(); }
    const std::optional<std::string>& HintText() const { return _played->HintText(); }
    bool HasQuit() const { return _quit; }

    const std::string& Failure() const { return _failure; }
    RunningGame& Played() { return *_played; }
    Engine::FrameLoop& Loop() const { return _played->Loop(); }
    GlWindow& Window() { return *_window; }
    // The engine's screen (touch pixels) for a point of the window (window
    // units, origin top left).
    Engine::Vec2 ToTouch(float windowX, float windowY) const;
    // The window point (window units, origin top left) of an engine screen pixel.
    Engine::Vec2 ToWindow(const Engine::Vec2& touch) const;
    // Where a world point was drawn in the last picture (pixels, origin top
    // left, as in Capture()); nothing when it is behind the camera.
    std::optional<Engine::Vec2> PictureOf(const Engine::Vec3& world) const;
    // The hint button and banner as last laid out, in drawn pixels (origin bottom left).
    const LevelHud& Hud() const { return _hud; }
    // The number of particles in the last picture.
    std::size_t ParticlesDrawn() const { return _view ? _view->ParticlesDrawn() : 0; }

private:
    // The engine's screen follows the window's shape at the game's height.
    void UpdateScreen();
    void HandleKey(int key);
    void HandlePress(float windowX, float windowY);
    void HandleRelease(float windowX, float windowY);
    // Drawn pixels (origin bottom left) of a window point.
    Engine::Vec2 ToDrawn(float windowX, float windowY) const;

    std::unique_ptr<RunningGame> _played;
    // The window first: what draws with its context goes before it.
    std::unique_ptr<GlWindow> _window;
    TtfTextRasteriser _text;
    std::unique_ptr<GameView> _view;
    std::unique_ptr<AudioOutput> _audio;  // none: silent
    LevelHud _hud;
    bool _mouseDown = false;
    bool _hintPressed = false;  // the press began on the hint button
    bool _quit = false;
    std::string _failure;
};

}  // namespace Kestrel::Frontends
