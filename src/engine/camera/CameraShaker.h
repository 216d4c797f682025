#pragma once

// Put on the camera's node (or a child of the camera rig): every shake the
// camera shake service plays moves this node away from the pose it had when
// it was created, by the sum of the running shakes' offsets.

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

class CameraShaker : public Component {
public:
    // Rest pose plus the offset (rotation offset in Euler degrees).
    void Apply(Vec3 positionOffset, Vec3 rotationOffset);
    Vec3 RestPosition() const { return _restPosition; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Vec3 _restPosition;
    Quat _restRotation = Quat::Identity();
};

}  // namespace Kestrel::Engine
