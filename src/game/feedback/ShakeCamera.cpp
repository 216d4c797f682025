/*
 * Turns hit calls into camera shakes through the engine's shake service, holding back some of
 * those that come close together. Initialize has to supply the map first, since Shake does nothing
 * without a live one. Shake and WaitFadeOut share count and _waitCoroutine: the first raises the
 * count and opens a window, the second closes it and zeroes the count.
 */
#include "game/feedback/ShakeCamera.h"

#include "engine/camera/CameraShakeService.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/runtime/FrameLoop.h"
#include "game/board/MapBuilder.h"

namespace Kestrel {

void ShakeCamera::Describe(Engine::TypeDescription<ShakeCamera>& type) {
    type.Field("_shakeCount", &ShakeCamera::_shakeCount);
    type.Field("shakeType", &ShakeCamera::shakeType);
    type.Field("strength", &ShakeCamera::strength);
    type.Field("roughness", &ShakeCamera::roughness);
    type.Field("fadeIn", &ShakeCamera::fadeIn);
    type.Field("fadeOut", &ShakeCamera::fadeOut);
    type.Field("positionInfluence", &ShakeCamera::positionInfluence);
    type.Field("rotationInfluence", &ShakeCamera::rotationInfluence);
    type.Field("Seed", &ShakeCamera::Seed);
    type.Operation("Shake", &ShakeCamera::Shake);
    type.Initializer(&ShakeCamera::Initialize);
}

void ShakeCamera::Initialize(MapBuilder* map) { _map = map; }

void ShakeCamera::OnCreated() {
    if (shakeType == Engine::ShakeKind::Sustained)
        Engine::Log::Warning("{0}: a Sustained shake never stops (the shake is not kept, so nothing fades it out); "
                             "use OneShot",
                             GetNode().GetPath());
}

void ShakeCamera::Shake() {
    if (!_map.IsAlive() || _map->MovableObjects().empty()) return;
    // Held-back calls count too. With _shakeCount at 3, call 1 shakes and opens the window, call 2
    // is dropped, and calls 3 and 4 both shake, as the count is zeroed only when a window ends.
    ++count;
    if (_waitCoroutine && count < _shakeCount) return;
    if (!shakeData)
        shakeData = std::make_unique<Engine::ShakeParameters>(Engine::ShakeParameters{
            shakeType, strength, roughness, fadeIn, fadeOut, positionInfluence, rotationInfluence});
    Loop().Service<Engine::CameraShakeService>().ShakeAll(*shakeData, Seed, &GetNode());
    _waitCoroutine = StartRoutine(WaitFadeOut());
}

Engine::Routine ShakeCamera::WaitFadeOut() {
    co_await Engine::WaitSeconds(fadeOut);
    _waitCoroutine.reset();
    count = 0;
}

}  // namespace Kestrel
