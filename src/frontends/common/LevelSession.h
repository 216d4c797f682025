#pragma once

// One level file being played by a person: its own frame loop with the level
// scene expanded from the file, swipes fed in as real touch drags (so the
// game's swipe detector and input flag decide what happens), and a picture of
// the board for drawing. A front-end makes a new session to restart a level.

#include <optional>
#include <string>

#include "engine/runtime/FrameLoop.h"
#include "frontends/common/BoardPicture.h"
#include "frontends/common/BoardPictureReader.h"
#include "game/app/LevelScene.h"
#include "game/app/LevelSceneBuilder.h"
#include "game/board/LevelFile.h"

namespace Kestrel::Frontends {

class LevelSession {
public:
    // How far a swipe drags the finger, in screen pixels: past the swipe
    // detector's threshold on every screen.
    static constexpr float kDragPixels = 600;

    LevelSession(const std::string& contentRoot, LevelFile level);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Builds the level scene; answers why it could not, or an empty string.
    std::string Start();

    const LevelFile& Level() const { return _level; }
    // A drag from the centre of the screen in the swipe's direction.
    void Swipe(MoveDirection direction);
    // One frame that lasted `seconds` of real time.
    void Step(float seconds);

    std::optional<BoardPicture> Picture();
    int Turns() const { return _turns; }
    bool IsComplete() const { return _completedAt.has_value(); }
    // Complete, and the level's own end-of-level wait has passed.
    bool IsOver() const;

private:
    void CountTurns();

    Engine::FrameLoop _loop;
    LevelFile _level;
    LevelSceneBuilder _builder;
    LevelScene _scene;
    BoardPictureReader _reader;
    bool _inputWasOpen = true;
    int _turns = 0;
    std::optional<double> _completedAt;  // real time of the end of the level
};

}  // namespace Kestrel::Frontends
