#include "frontends/web/WebGame.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/data/EnumNames.h"
#include "engine/haptics/HapticsService.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "frontends/web/BoardPalette.h"
#include "frontends/web/PageServices.h"

namespace Kestrel::Frontends {

namespace {

// The label's text height, as a share of its band.
constexpr float kLabelTextShare = 0.42f;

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

WebGame::WebGame() = default;

WebGame::~WebGame() { _audio.Detach(_game.Loop().Service<Engine::AudioMixer>()); }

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
    if (std::string error = _batch.Create(); !error.empty()) return error;

    if (std::string error = _game.Start(); !error.empty()) return error;
    Engine::FrameLoop& loop = _game.Loop();
    _canvas.Fit(loop.Screen());
    loop.Service<Engine::HapticsService>().SetPlayer([this](const Engine::HapticCall& call) { PlayHaptic(call); });
    _touch = std::make_unique<BrowserTouch>(_canvas, loop.Input());
    _touch->onGestureEnded = [this] { _audio.Open(); };
    _touch->onTap = [this](Engine::Vec2 at) { _hint.Tap(at, _game); };
    _keys.onKeyPressed = [this] { _audio.Open(); };
    _keys.onCommand = [this](const BrowserKeys::Command& command) { HandleKey(command); };
    return {};
}

// A key does what a finger would: a drag, or a tap on a button (which does
// nothing when the screen shows no such button).
void WebGame::HandleKey(const BrowserKeys::Command& command) {
    switch (command.action) {
        case BrowserKeys::Action::Swipe: _game.Swipe(command.direction); break;
        case BrowserKeys::Action::Restart: _game.Tap(kRestartButton); break;
        case BrowserKeys::Action::Skip: _game.Tap(kSkipButton); break;
        case BrowserKeys::Action::Hint: _hint.Ask(_game); break;
        case BrowserKeys::Action::None: break;
    }
}

std::string WebGame::ActiveLevelFile() {
    const std::string& scene = _game.ActiveScene().GetName();
    if (scene == Game::kTutorialScene) return Game::kTutorialBoard;
    return "levels/" + scene + ".json";
}

void WebGame::PlayHaptic(const Engine::HapticCall& call) {
    if (const int milliseconds = VibrationMilliseconds(call); milliseconds > 0) {
        kestrel_vibrate(milliseconds);
        ++_vibrations;
    }
}

bool WebGame::IsFrameDue(double seconds) {
    const int target = _game.Loop().Screen().TargetFrameRate();
    return target <= 0 || seconds >= kPacingShare / target;
}

void WebGame::Frame(double seconds) {
    Engine::FrameLoop& loop = _game.Loop();
    _canvas.Fit(loop.Screen());
    _audio.Pump(loop.Service<Engine::AudioMixer>());
    _game.Step(static_cast<float>(std::min(seconds, static_cast<double>(kLongestFrame))));
    _hint.Update(_game);
    const std::optional<BoardPicture> picture = _reader.Read(_game.ActiveScene());
    const BoardLayout layout =
        BoardLayout::Fit(_canvas.SafeArea(), picture ? picture->rows : 1, picture ? picture->columns : 1);
    _hint.Layout(layout.buttons);
    Draw(picture ? &*picture : nullptr, layout);
    ++_frames;
    PublishState(picture ? &*picture : nullptr, layout);
}

void WebGame::Draw(const BoardPicture* picture, const BoardLayout& layout) {
    const int width = _canvas.Width(), height = _canvas.Height();
    glViewport(0, 0, width, height);
    const auto& background = BoardPalette::kBackground;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (picture) _board.Add(*picture, layout, _batch);
    const Engine::DrawList& interface = Engine::UiSystem::Of(_game.Loop()).BuildDrawList();
    _interface.Add(interface, _batch, _texts);
    if (picture) _hint.Add(_batch, _texts);
    const bool labelled = std::any_of(interface.screen.begin(), interface.screen.end(), [](const auto& item) {
        return item.kind == Engine::UiDrawItem::Kind::Text && !item.text.empty();
    });
    // A scene without an interface of its own still says which level it is.
    if (picture && !labelled)
        _texts.Add(picture->levelName, layout.label, layout.label.height * kLabelTextShare, BoardPalette::kText);
    if (picture && picture->complete)
        _texts.Add("Level complete", layout.Board(picture->rows, picture->columns),
                   layout.label.height * kLabelTextShare, BoardPalette::kText);
    _batch.Draw(width, height);
    _texts.Present(width, height);
}

void WebGame::PublishState(const BoardPicture* picture, const BoardLayout& layout) {
    // Positions in CSS pixels from the page's top-left corner, as a test
    // dispatches touches and reads screenshots.
    const float ratio = BrowserCanvas::PixelRatio();
    const auto cssX = [ratio](float x) { return x / ratio; };
    const auto cssY = [this, ratio](float y) { return (static_cast<float>(_canvas.Height()) - y) / ratio; };
    nlohmann::json state;
    state["frames"] = _frames;
    state["scene"] = _game.ActiveScene().GetName();
    state["file"] = ActiveLevelFile();
    state["turns"] = _game.TurnsAccepted();
    state["turnRunning"] = _game.IsTurnRunning();
    state["soundOpen"] = _audio.IsOpen();
    state["soundsStarted"] = _game.Loop().Service<Engine::AudioMixer>().Starts().size();
    state["vibrations"] = _vibrations;
    // The engine's safe area, as the page's CSS px: left, top, width, height.
    const Engine::PixelRect& safe = _game.Loop().Screen().SafeArea();
    state["safeArea"] = {cssX(safe.x), cssY(safe.y + safe.height), safe.width / ratio, safe.height / ratio};
    const Engine::PixelRect& hint = _hint.Rect();
    state["hintButton"] = {{"x", cssX(hint.x + hint.width / 2)},
                           {"y", cssY(hint.y + hint.height / 2)},
                           {"radius", hint.width / 2 / ratio}};
    if (_hint.Text()) state["hint"] = *_hint.Text();
    state["cell"] = layout.cell / ratio;
    if (picture) {
        state["name"] = picture->levelName;
        state["complete"] = picture->complete;
        auto& vehicles = state["vehicles"] = nlohmann::json::array();
        for (const auto& vehicle : picture->vehicles) {
            const Engine::Vec2 centre = layout.Centre(vehicle.row, vehicle.column);
            vehicles.push_back({{"id", vehicle.id},
                                {"color", std::string(Engine::EnumName(vehicle.color))},
                                {"row", vehicle.row},
                                {"column", vehicle.column},
                                {"onBoard", vehicle.onBoard},
                                {"x", cssX(centre.x)},
                                {"y", cssY(centre.y)}});
        }
    }
    kestrel_publish_state(state.dump().c_str());
}

}  // namespace Kestrel::Frontends
