/*
 * Advances the game and real clocks by one frame and keeps a ring of recent scaled deltas for
 * averaging; a rollback restores an earlier copy except for game time and frame count.
 */
#include "engine/runtime/GameTime.h"

namespace Kestrel::Engine {

float GameTime::SmoothDeltaTime() const {
    if (_recentCount == 0) return 0;
    float sum = 0;
    // The ring fills from slot 0 and wraps only once full, so the first _recentCount slots are the
    // valid ones.
    for (std::size_t i = 0; i < _recentCount; ++i) sum += _recent[i];
    return sum / static_cast<float>(_recentCount);
}

void GameTime::Advance(float realDelta) {
    _delta = realDelta > 0 ? realDelta : 0;  // also catches not-a-number
    _realTime += _delta;
    _gameTime += static_cast<double>(DeltaTime());
    ++_frame;
    _recent[_recentNext] = DeltaTime();
    _recentNext = (_recentNext + 1) % kSmoothingFrames;
    if (_recentCount < kSmoothingFrames) ++_recentCount;
}

void GameTime::ForgetRealTimeSince(const GameTime& before) {
    // Saved first, because the assignment below overwrites every field.
    const double gameTime = _gameTime;
    const long long frame = _frame;
    *this = before;
    _gameTime = gameTime;
    _frame = frame;
}

}  // namespace Kestrel::Engine
