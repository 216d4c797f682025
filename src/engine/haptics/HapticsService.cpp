/*
 * Turns each request into a call stamped with the loop's time, stored before the player and then
 * the listeners receive it.
 */
#include "engine/haptics/HapticsService.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

void HapticsService::Play(HapticKind kind, const SceneNode* origin) {
    if (kind == HapticKind::None) return;
    Record({_loop.Time().Time(), false, kind, origin ? origin->GetPath() : std::string()});
}

void HapticsService::Vibrate(const SceneNode* origin) {
    Record({_loop.Time().Time(), true, HapticKind::None, origin ? origin->GetPath() : std::string()});
}

void HapticsService::Record(HapticCall call) {
    // While the loop is quiet, a call is dropped unrecorded.
    if (_loop.IsQuiet()) return;
    // At 1024 calls the oldest 512 go together, so the vector isn't shifted on every call.
    if (_calls.size() >= kKeptCalls) _calls.erase(_calls.begin(), _calls.begin() + kKeptCalls / 2);
    _calls.push_back(call);
    if (_player) _player(call);
    onPlayed(call);
}

}  // namespace Kestrel::Engine
