/*
 * Passes an effect activation on to the camera shaker received through the initializer.
 */
#include "game/feedback/ShakeCaller.h"

#include "game/feedback/ShakeCamera.h"

namespace Kestrel {

void ShakeCaller::Describe(Engine::TypeDescription<ShakeCaller>& type) {
    type.Operation("CallShake", &ShakeCaller::CallShake);
    type.Initializer(&ShakeCaller::Initialize);
}

void ShakeCaller::Initialize(ShakeCamera* shaker) { _shaker = shaker; }

void ShakeCaller::CallShake() {
    // Does nothing before Initialize or once the shaker is gone.
    if (ShakeCamera* shaker = _shaker.Get()) shaker->Shake();
}

}  // namespace Kestrel
