#pragma once

// The frame loop's clocks: game time, real time, smoothed frame time and time scale.

#include <array>
#include <cstddef>

namespace Kestrel::Engine {

// The clocks of the frame loop. Game time is real frame time multiplied by
// the time scale; real time ignores the scale.
class GameTime {
public:
    float DeltaTime() const { return _delta * _timeScale; }
    float UnscaledDeltaTime() const { return _delta; }
    // Running average of the last frames' game deltas; steadier than DeltaTime.
    float SmoothDeltaTime() const;
    double Time() const { return _gameTime; }
    double RealTimeSinceStartup() const { return _realTime; }
    float TimeScale() const { return _timeScale; }
    // Negative and not-a-number scales count as 0 (they would poison the clock).
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }
    long long FrameCount() const { return _frame; }

    // Starts a new frame that lasted realDelta seconds.
    void Advance(float realDelta);
    // Takes back the real time and frame times of the frames since `before`
    // was copied, keeping the game time and frames they played: frames that
    // caught a scene up on play already seen took none of the player's time.
    void ForgetRealTimeSince(const GameTime& before);

    static constexpr std::size_t kSmoothingFrames = 8;

private:
    float _delta = 0;
    float _timeScale = 1;
    double _gameTime = 0;
    double _realTime = 0;
    long long _frame = 0;
    std::array<float, kSmoothingFrames> _recent{};
    std::size_t _recentCount = 0;
    std::size_t _recentNext = 0;
};

}  // namespace Kestrel::Engine
