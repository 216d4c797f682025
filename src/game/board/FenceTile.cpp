/*
 * Plays a fence's shake through the shake component found on its node at creation; a fence without
 * a live one ignores bumps.
 */
#include "game/board/FenceTile.h"

#include "engine/scene/SceneNode.h"

namespace Kestrel {

void FenceTile::OnCreated() {
    _shakeTween = GetNode().GetComponent<ISideShake>();
    _shakeOwner = dynamic_cast<Engine::Component*>(_shakeTween);
}

void FenceTile::InteractWithWall(MoveDirection direction) {
    if (!_shakeOwner.IsAlive()) return;
    _shakeTween->SetSide(direction);
    _shakeTween->Execute(true);
}

}  // namespace Kestrel
