#include "frontends/web/WebGame.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/data/EnumNames.h"
#include "engine/haptics/HapticsService.h"
#include "engine/scene/Scene.h"
#include "frontends/web/PageServices.h"
#include "game/app/Game.h"

namespace Kestrel::Frontends {

namespace {

// A vehicle's bonnet from its node: ahead of its middle along its facing, and up.
constexpr float kBonnetAhead = 0.3f;
constexpr float kBonnetHeight = 0.25f;

// The world's direction of a facing: rows along z, columns along x.
Engine::Vec3 ForwardOf(MoveDirection facing) {
    switch (facing) {
        case MoveDirection::Up: return {0, 0, 1};
        case MoveDirection::Down: return {0, 0, -1};
        case MoveDirection::Left: return {-1, 0, 0};
        case MoveDirection::Right: return {1, 0, 0};
        default: return {0, 0, 0};
    }
}

// How long the phone vibrates for each haptic: a tick for a selection, a
// short buzz for light impacts, longer ones as they get heavier.
int VibrationMilliseconds(const Engine::HapticCall& call) {
    if (call.isVibration) return 200;
    switch (call.kind) {
        case Engine::HapticKind::Selection: return 8;
        case Engine::HapticKind::LightImpact:
        case Engine::HapticKind::SoftImpact: return 12;
        case Engine::HapticKind::MediumImpact: return 20;
        case Engine::HapticKind::HeavyImpact:
        case Engine::HapticKind::RigidImpact: return 30;
        case Engine::HapticKind::Success: return 40;
        case Engine::HapticKind::Warning: return 50;
        case Engine::HapticKind::Failure: return 70;
        case Engine::HapticKind::None: return 0;
    }
    return 0;
}

}  // namespace

// What the game tells the player is drawn over it (LevelHud); the log's
// messages behind it go to the browser's console.
WebGame::WebGame(std::unique_ptr<RunningGame> game) : _played(std::move(game)) {
    _played->onNoticeDetail.Subscribe(this, [](const PlayerNotices::Detail& detail) {
        std::fprintf(stderr, "Kestrel: %s\n", detail.Line().c_str());
    });
}

WebGame::~WebGame() {
    _played->onNoticeDetail.UnsubscribeAll(this);
    _audio.Detach(_played->Loop().Service<Engine::AudioMixer>());
}

std::string WebGame::Start() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) return "this browser gives the page no WebGL 2 context";
    emscripten_webgl_make_context_current(context);
    _view = std::make_unique<GameView>(_text);
    if (std::string error = _view->Init(); !error.empty()) return error;

    if (std::string error = _played->Start(); !error.empty()) return error;
    Engine::FrameLoop& loop = _played->Loop();
    FitScreen();
    loop.Service<Engine::HapticsService>().SetPlayer([this](const Engine::HapticCall& call) { PlayHaptic(call); });
    _touch = std::make_unique<BrowserTouch>(_canvas, loop.Input());
    _touch->onGestureEnded = [this] { _audio.Open(); };
    _touch->onTap = [this](Engine::Vec2 at) { HandleTap(at); };
    _keys.onKeyPressed = [this] { _audio.Open(); };
    _keys.onCommand = [this](const BrowserKeys::Command& command) { HandleKey(command); };
    return {};
}

// A key does what a finger would: a drag, or a tap on a button (which does
// nothing when the screen shows no such button).
void WebGame::HandleKey(const BrowserKeys::Command& command) {
    switch (command.action) {
        case BrowserKeys::Action::Swipe: _played->Swipe(command.direction); break;
        case BrowserKeys::Action::Restart: _played->Restart(); break;
        case BrowserKeys::Action::Skip: _played->Next(); break;
        case BrowserKeys::Action::Hint: _played->AskForHint(); break;
        case BrowserKeys::Action::None: break;
    }
}

void WebGame::HandleTap(Engine::Vec2 at) {
    if (_hud.IsOnHintButton(at.x, at.y, _played->Look())) _played->AskForHint();
}

void WebGame::FitScreen() {
    _canvas.Fit();
    _played->SetScreenSize(_canvas.Width(), _canvas.Height());
    _played->SetSafeArea(_canvas.SafeArea());
    _played->SetSwipeDistance(kSwipeCssPixels * BrowserCanvas::PixelRatio());
}

void WebGame::PlayHaptic(const Engine::HapticCall& call) {
    if (!_played->IsVibrationOn()) return;  // the player's setting
    if (const int milliseconds = VibrationMilliseconds(call); milliseconds > 0) {
        kestrel_vibrate(milliseconds);
        ++_vibrations;
    }
}

bool WebGame::IsFrameDue(double seconds) {
    const int target = _played->Loop().Screen().TargetFrameRate();
    return target <= 0 || seconds >= kPacingShare / target;
}

void WebGame::Frame(double seconds) {
    Engine::FrameLoop& loop = _played->Loop();
    FitScreen();
    _audio.Pump(loop.Service<Engine::AudioMixer>());
    _played->Step(static_cast<float>(seconds));
    if (!_played->Failure().empty()) {
        // Nothing is left to play: the player is told why, not left on a finished board.
        std::printf("Kestrel: the game cannot go on: %s\n", _played->Failure().c_str());
        kestrel_show_failure(("The game cannot go on: " + _played->Failure()).c_str(), _played->Failure().c_str());
        return;
    }
    const FrameView& frame = _played->View();
    _view->Step(static_cast<float>(seconds), frame.screen);
    Draw(frame);
    ++_frames;
    PublishState(frame);
}

void WebGame::Draw(const FrameView& frame) {
    // The engine's screen is the canvas, in device pixels as drawn.
    const Engine::PixelRect& safe = _canvas.SafeArea();
    _hud.Layout(OverlayRect{safe.x, safe.y, safe.width, safe.height});
    HudContent content;
    content.complete = _played->IsLevelComplete();
    content.hint = _played->HintText();
    for (const PlayerNotices::Notice& notice : _played->Notices()) content.notices.push_back(notice.text);
    _view->Draw(frame, _canvas.Width(), _canvas.Height(), _hud, content, _played->Look());
}

void WebGame::PublishState(const FrameView& frame) {
    // Positions in CSS pixels from the page's top-left corner, as a test
    // dispatches touches and reads screenshots.
    const float ratio = BrowserCanvas::PixelRatio();
    const auto cssX = [ratio](float x) { return x / ratio; };
    const auto cssY = [this, ratio](float y) { return (static_cast<float>(_canvas.Height()) - y) / ratio; };
    nlohmann::json state;
    state["frames"] = _frames;
    state["scene"] = frame.sceneName;
    state["file"] = Game::BoardFileOf(frame.sceneName);
    state["turns"] = _played->TurnsTaken();
    state["turnRunning"] = _played->IsTurnRunning();
    state["soundOpen"] = _audio.IsOpen();
    state["soundsStarted"] = _played->Loop().Service<Engine::AudioMixer>().Starts().size();
    state["vibrations"] = _vibrations;
    // The engine's safe area, as the page's CSS px: left, top, width, height.
    const Engine::PixelRect& safe = _played->Loop().Screen().SafeArea();
    state["safeArea"] = {cssX(safe.x), cssY(safe.y + safe.height), safe.width / ratio, safe.height / ratio};
    const OverlayRect& hint = _hud.HintButtonArea();
    state["hintButton"] = {{"x", cssX(hint.x + hint.width / 2)},
                           {"y", cssY(hint.y + hint.height / 2)},
                           {"radius", hint.width / 2 / ratio}};
    if (_played->HintText()) state["hint"] = *_played->HintText();
    auto& notices = state["notices"] = nlohmann::json::array();
    for (const PlayerNotices::Notice& notice : _played->Notices()) notices.push_back(notice.text);
    if (const std::optional<BoardPicture>& picture = frame.board) {
        state["name"] = frame.sceneName;
        state["complete"] = picture->complete;
        auto& vehicles = state["vehicles"] = nlohmann::json::array();
        for (const auto& vehicle : picture->vehicles) {
            // Where its bonnet is drawn: paint, clear of windows and wheels.
            const Engine::Vec3 bonnet = vehicle.world + ForwardOf(vehicle.facing) * kBonnetAhead +
                                        Engine::Vec3{0, kBonnetHeight, 0};
            const Engine::Vec2 drawn = _view->PictureOf(bonnet).value_or(Engine::Vec2{-1, -1});
            vehicles.push_back({{"id", vehicle.id},
                                {"color", std::string(Engine::EnumName(vehicle.color))},
                                {"row", vehicle.row},
                                {"column", vehicle.column},
                                {"onBoard", vehicle.onBoard},
                                {"x", drawn.x / ratio},
                                {"y", drawn.y / ratio}});
        }
    }
    kestrel_publish_state(state.dump().c_str());
}

}  // namespace Kestrel::Frontends
