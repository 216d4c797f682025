/*
 * Records the node's local pose on creation, then registers for the service's calls to Apply. Each
 * Apply starts from that recorded pose, so offsets never accumulate, and other changes to the
 * local pose are overwritten.
 */
#include "engine/camera/CameraShaker.h"

#include "engine/camera/CameraShakeService.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

void CameraShaker::OnCreated() {
    _restPosition = GetNode().GetLocalPosition();
    _restRotation = GetNode().GetLocalRotation();
    Loop().Service<CameraShakeService>().Register(*this);
}

void CameraShaker::OnDestroyed() { Loop().Service<CameraShakeService>().Unregister(*this); }

void CameraShaker::Apply(Vec3 positionOffset, Vec3 rotationOffset) {
    GetNode().SetLocalPosition(_restPosition + positionOffset);
    GetNode().SetLocalRotation(_restRotation * Quat::FromEuler(rotationOffset));
}

}  // namespace Kestrel::Engine
