/*
 * Owns the running shakes and, once per step, advances them and hands their summed offsets to the
 * registered shakers. ShakeAll adds shakes and records the calls; Step drops the finished ones,
 * which ends the references ShakeAll returned for them.
 */
#include "engine/camera/CameraShakeService.h"

#include <algorithm>

#include "engine/camera/CameraShaker.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

CameraShakeService::CameraShakeService(FrameLoop& loop) : _loop(loop) {
    // The callback captures this, so the destructor must remove it from the loop.
    _frameSystem = _loop.AddFrameSystem([this] { Step(_loop.Time().DeltaTime()); });
}

CameraShakeService::~CameraShakeService() { _loop.RemoveFrameSystem(_frameSystem); }

ShakeInstance& CameraShakeService::ShakeAll(const ShakeParameters& parameters, int seed, const SceneNode* origin) {
    // Quiet, the caller gets an instance that no shaker follows.
    if (_loop.IsQuiet()) {
        // Replaces the previous quiet instance, so a reference to that one is no longer valid.
        _unheard = std::make_unique<ShakeInstance>(parameters, seed);
        return *_unheard;
    }
    _running.push_back(std::make_unique<ShakeInstance>(parameters, seed));
    // At 1024 calls the oldest 512 go at once, so the shifting is rare.
    if (_calls.size() >= kKeptCalls) _calls.erase(_calls.begin(), _calls.begin() + kKeptCalls / 2);
    ShakeCall call{_loop.Time().Time(), parameters, seed, origin ? origin->GetPath() : std::string()};
    _calls.push_back(call);
    onShake(call);
    return *_running.back();
}

void CameraShakeService::Step(float dt) {
    if (_running.empty()) return;
    Vec3 position{}, rotation{};
    for (auto& shake : _running) {
        shake->Advance(dt);
        position = position + shake->PositionOffset();
        rotation = rotation + shake->RotationOffset();
    }
    // Comes after the summing, so a shake's last step still counts.
    std::erase_if(_running, [](const auto& shake) { return shake->IsFinished(); });
    for (CameraShaker* shaker : _shakers) shaker->Apply(position, rotation);
}

void CameraShakeService::Register(CameraShaker& shaker) {
    if (std::find(_shakers.begin(), _shakers.end(), &shaker) == _shakers.end()) _shakers.push_back(&shaker);
}

void CameraShakeService::Unregister(const CameraShaker& shaker) { std::erase(_shakers, &shaker); }

}  // namespace Kestrel::Engine
