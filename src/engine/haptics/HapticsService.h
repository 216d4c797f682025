#pragma once

// Plays haptics and plain vibrations. Every call is recorded and announced;
// a front-end on a device with a vibrator sets a player that makes the
// device feel it. One per frame loop: loop.Service<HapticsService>().

#include <functional>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/haptics/HapticCall.h"

namespace Kestrel::Engine {

class FrameLoop;
class SceneNode;

class HapticsService {
public:
    // The most recent calls kept in Calls().
    static constexpr std::size_t kKeptCalls = 1024;
    using Player = std::function<void(const HapticCall&)>;

    explicit HapticsService(FrameLoop& loop) : _loop(loop) {}

    CallbackList<const HapticCall&> onPlayed;

    // The kind None plays nothing and is not recorded.
    void Play(HapticKind kind, const SceneNode* origin = nullptr);
    void Vibrate(const SceneNode* origin = nullptr);
    void SetPlayer(Player player) { _player = std::move(player); }
    const std::vector<HapticCall>& Calls() const { return _calls; }

private:
    void Record(HapticCall call);

    FrameLoop& _loop;
    Player _player;
    std::vector<HapticCall> _calls;
};

}  // namespace Kestrel::Engine
