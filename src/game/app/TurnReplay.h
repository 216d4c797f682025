#pragma once

// Plays turns already seen on a level scene that has just been built again,
// at once and quietly: what an undo does to reach the board before the
// turn it takes back.

#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "game/app/LevelScene.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

// The turns are played through the scene's own move handler, as the player
// played them, so every vehicle, truck place and exit count ends where the
// rules put it; only the way there is not shown. The loop is stepped in
// kStep frames while quiet (no sound, haptic, shake or particle starts), and
// afterwards its real time and frame times are as before: the catching up
// took none of the player's time (the analytics' level time stays true).
// kSettleSeconds more let the last vehicles park in their trucks.
class TurnReplay {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kSettleSeconds = 3.0f;
    // A turn still running after this much game time is given up.
    static constexpr float kLongestTurn = 600.0f;

    // Plays `turns` on the scene; answers why it could not, or an empty string.
    static std::string Play(Engine::FrameLoop& loop, const LevelScene& scene, const std::vector<MoveDirection>& turns);

private:
    static std::string PlayTurns(Engine::FrameLoop& loop, const LevelScene& scene,
                                 const std::vector<MoveDirection>& turns);
};

}  // namespace Kestrel
