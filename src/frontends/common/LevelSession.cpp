/*
 * Plays one level by feeding touches into its own frame loop and watching what the scene does with
 * them. Start builds the scene and listens for its end, Swipe enters a drag, and Step runs a frame
 * and then counts turns. Picture reports the board together with the state that Step last noted.
 */
#include "frontends/common/LevelSession.h"

#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/assets/BoolEvent.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/EndGameHandler.h"
#include "game/exits/ExitHandler.h"

namespace Kestrel::Frontends {

namespace {

Engine::Vec2 DragVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return {0, LevelSession::kDragPixels};
        case MoveDirection::Down: return {0, -LevelSession::kDragPixels};
        case MoveDirection::Left: return {-LevelSession::kDragPixels, 0};
        case MoveDirection::Right: return {LevelSession::kDragPixels, 0};
        case MoveDirection::None: break;
    }
    return {0, 0};
}

}  // namespace

// The builder is handed _loop here, so _loop has to stay declared before _builder in the class.
LevelSession::LevelSession(const std::string& contentRoot, LevelFile level)
    // The front-end goes on to the next level itself; the level's own manager
    // would write the player's progress for a level file it does not know.
    : _level(std::move(level)), _builder(_loop, contentRoot, LevelSceneBuilder::AfterTheLevel::Nothing) {
    // A phone's screen in portrait: a drag from its centre stays on it either way.
    _loop.Screen().SetSize(1440, 2560);
}

LevelSession::~LevelSession() = default;

std::string LevelSession::Start() {
    std::string failure = _builder.Load(_level, _scene);
    if (!failure.empty()) return failure;
    // The handler is known only once Load has filled in _scene. The callback holds this session's
    // address, which stays valid because a session cannot be copied.
    if (EndGameHandler* endGame = _scene.endGame.Get())
        endGame->onEndGame.Subscribe([this] { _completedAt = _loop.Time().RealTimeSinceStartup(); });
    return {};
}

void LevelSession::Swipe(MoveDirection direction) {
    const Engine::Vec2 centre{_loop.Screen().Width() / 2.0f, _loop.Screen().Height() / 2.0f};
    const Engine::Vec2 end = centre + DragVector(direction);
    Engine::TouchInput& touch = _loop.Input();
    touch.Press(centre);
    touch.MoveTo(end);
    touch.Release(end);
}

void LevelSession::Step(float seconds) {
    _loop.Step(seconds);
    CountTurns();
}

// A turn is counted when the input flag goes from open to closed between two steps. A flag that
// stays closed for many frames counts once, and a scene without a flag counts as open.
void LevelSession::CountTurns() {
    const Engine::BoolEvent* input = _scene.input.Get();
    const bool open = input == nullptr || input->IsActive();
    if (_inputWasOpen && !open) ++_turns;
    _inputWasOpen = open;
}

bool LevelSession::IsOver() const {
    if (!_completedAt) return false;
    const EndGameHandler* endGame = _scene.endGame.Get();
    // If the handler is gone, the level is over as soon as it is complete.
    const double wait = endGame ? endGame->waitSeconds : 0.0;
    return _loop.Time().RealTimeSinceStartup() - *_completedAt >= wait;
}

std::optional<BoardPicture> LevelSession::Picture() {
    std::optional<BoardPicture> picture = _reader.Read(_loop.ActiveScene());
    if (!picture) return picture;
    // The reader put the scene's name here; the level file's name replaces it.
    picture->levelName = _level.name;
    picture->turnRunning = !_inputWasOpen;
    picture->complete = IsComplete();
    return picture;
}

}  // namespace Kestrel::Frontends
