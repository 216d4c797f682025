/*
 * Hands haptic requests to the engine's haptics service, passing this component's node with each
 * one.
 */
#include "game/feedback/Haptic.h"

#include "engine/haptics/HapticsService.h"
#include "engine/runtime/FrameLoop.h"

namespace Kestrel {

void Haptic::Describe(Engine::TypeDescription<Haptic>& type) {
    type.Field("_type", &Haptic::_type);
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    type.Operation("Activate", static_cast<void (Haptic::*)()>(&Haptic::Activate));
}

void Haptic::Activate(Engine::HapticKind kind) { Loop().Service<Engine::HapticsService>().Play(kind, &GetNode()); }

void Haptic::MainfestPermissionHolder() { Loop().Service<Engine::HapticsService>().Vibrate(&GetNode()); }

}  // namespace Kestrel
