#pragma once

// Shakes every registered camera shaker. Each shake runs on the game clock
// until it has faded out; the offsets of the shakes running at once add up.
// Deterministic for the same parameters, seed and clock. One per frame loop:
// loop.Service<CameraShakeService>().

#include <memory>
#include <vector>

#include "engine/camera/ShakeCall.h"
#include "engine/camera/ShakeInstance.h"
#include "engine/core/CallbackList.h"

namespace Kestrel::Engine {

class CameraShaker;
class FrameLoop;
class SceneNode;

class CameraShakeService {
public:
    // The most recent calls kept in Calls().
    static constexpr std::size_t kKeptCalls = 1024;

    explicit CameraShakeService(FrameLoop& loop);
    ~CameraShakeService();
    CameraShakeService(const CameraShakeService&) = delete;
    CameraShakeService& operator=(const CameraShakeService&) = delete;

    CallbackList<const ShakeCall&> onShake;

    // Starts a shake on every shaker; the instance lives until it has faded
    // out (a sustained one until StartFadeOut and its fade).
    ShakeInstance& ShakeAll(const ShakeParameters& parameters, int seed, const SceneNode* origin = nullptr);
    const std::vector<ShakeCall>& Calls() const { return _calls; }
    std::size_t RunningCount() const { return _running.size(); }
    const std::vector<CameraShaker*>& Shakers() const { return _shakers; }

    void Step(float dt);

private:
    friend class CameraShaker;
    void Register(CameraShaker& shaker);
    void Unregister(const CameraShaker& shaker);

    FrameLoop& _loop;
    int _frameSystem = 0;
    std::vector<std::unique_ptr<ShakeInstance>> _running;
    std::unique_ptr<ShakeInstance> _unheard;  // the last one asked for while the loop was quiet
    std::vector<CameraShaker*> _shakers;
    std::vector<ShakeCall> _calls;
};

}  // namespace Kestrel::Engine
