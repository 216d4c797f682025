#pragma once

// The whole game in a web page (the tutorial for a new player, then the
// level sequence, with the player's progress kept): the browser's canvas,
// touches, sound, vibration and persistent storage around the game's own
// composition root, drawn on a WebGL 2 context by the renderer the desktop
// window draws with (the board in 3D, the interface and the label and
// buttons over it). The front-end only draws and feeds input: touches go
// to the engine's touch input, which the swipe detector and the buttons read.
// The browser calls Frame() once per display refresh; it feeds the time the
// frame took (the game cuts a long one, so a hidden tab does not fast-forward
// a turn), steps the game, draws it and publishes what a test can check.

#include <memory>
#include <string>

#include "frontends/gles/GameView.h"
#include "frontends/gles/LevelHud.h"
#include "frontends/web/BrowserAudio.h"
#include "frontends/web/BrowserCanvas.h"
#include "frontends/web/BrowserKeys.h"
#include "frontends/web/BrowserStorage.h"
#include "frontends/web/BrowserTextRasteriser.h"
#include "frontends/web/BrowserTouch.h"
#include "game/app/RunningGame.h"

namespace Kestrel::Engine {
struct HapticCall;
}

namespace Kestrel::Frontends {

class WebGame {
public:
    static constexpr const char* kContentRoot = "/content";
    // A swipe is as long on every screen as on the phones of three device
    // pixels per CSS pixel the game was tuned for (500 of their pixels): the
    // swipe detector's distance is this many CSS pixels in device pixels.
    static constexpr float kSwipeCssPixels = 500.0f / 3;

    explicit WebGame(std::unique_ptr<RunningGame> game);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Makes the WebGL 2 context and starts the game; answers why it could
    // not, or an empty string.
    std::string Start();
    // Whether a display refresh `seconds` after the last frame should make
    // one: the game's target frame rate (FPSLocker asks for 60) holds on
    // faster displays. A refresh sooner than kPacingShare of the target's
    // interval is skipped, so the rate never falls below the target.
    bool IsFrameDue(double seconds);
    static constexpr double kPacingShare = 0.6;
    // One displayed frame, `seconds` after the previous one.
    void Frame(double seconds);
    // The page is hidden or closed: the game's end (analytics sent).
    void End() { _played->End(); }
    // Why the game cannot go on (a scene it asked for could not be built),
    // or an empty string; the page has shown it and the frames stop.
    const std::string& Failure() const { return _played->Failure(); }

private:
    void PlayHaptic(const Engine::HapticCall& call);
    void HandleKey(const BrowserKeys::Command& command);
    // A tap (drawn pixels, origin bottom left) on the hint button, in the shape it is drawn, asks for a hint.
    void HandleTap(Engine::Vec2 at);
    // The game's screen is the canvas; a swipe is kSwipeCssPixels long.
    void FitScreen();
    void Draw(const FrameView& frame);
    void PublishState(const FrameView& frame);

    BrowserStorage _storage;
    BrowserCanvas _canvas;
    BrowserAudio _audio;
    std::unique_ptr<BrowserTouch> _touch;
    BrowserKeys _keys;
    BrowserTextRasteriser _text;
    std::unique_ptr<GameView> _view;  // once the WebGL context is current
    LevelHud _hud;
    std::unique_ptr<RunningGame> _played;
    long _frames = 0;
    long _vibrations = 0;  // asked of the browser since the page opened
};

}  // namespace Kestrel::Frontends
