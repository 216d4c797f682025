#pragma once

// The level's one camera shake, throttled: after a shake plays, a fade-out
// window runs; within a window a hit shakes the camera only once _shakeCount
// calls have come since the last window ended. No shake once the board is
// empty. The parameter set is built from the fields on the first shake and
// kept: later changes of the fields are not seen.

#include <memory>
#include <optional>

#include "engine/camera/ShakeParameters.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class MapBuilder;

class ShakeCamera : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<ShakeCamera>& type);

    void Initialize(MapBuilder* map);
    void Shake();

    int Count() const { return count; }
    bool IsWindowRunning() const { return _waitCoroutine.has_value(); }
    const Engine::ShakeParameters* ShakeData() const { return shakeData.get(); }

    // Setup from code.
    void SetShakeCount(int shakeCount) { _shakeCount = shakeCount; }
    void SetStrength(float value) { strength = value; }
    void SetFadeOut(float seconds) { fadeOut = seconds; }

protected:
    // A sustained shake is started and never kept, so nothing ever fades it
    // out: the scene is warned of when it loads.
    void OnCreated() override;

private:
    Engine::Routine WaitFadeOut();

    Engine::Handle<MapBuilder> _map;
    int _shakeCount = 3;
    Engine::ShakeKind shakeType = Engine::ShakeKind::OneShot;
    float strength = 1;
    float roughness = 5;
    float fadeIn = 0.1f;
    float fadeOut = 0.45f;
    Engine::Vec3 positionInfluence = Engine::Vec3::Zero();
    Engine::Vec3 rotationInfluence = Engine::Vec3::Up();
    int Seed = 1;
    std::unique_ptr<Engine::ShakeParameters> shakeData;
    int count = 0;
    // Set while a fade-out window runs; the first window to end clears it.
    std::optional<Engine::RoutineHandle> _waitCoroutine;
};

}  // namespace Kestrel
