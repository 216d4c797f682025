#pragma once

// Hangs what a vehicle will hit on its motion record, so the bump shows at arrival.

#include <memory>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/board/IInteractable.h"
#include "game/board/MoveDirection.h"
#include "game/movement/MoveableObjectData.h"

namespace Kestrel {

// The line checker knows at the start of a turn what each vehicle will hit;
// the hit must show when the vehicle arrives. This hangs the reaction on the
// vehicle's motion record, whose onEndMoving runs at arrival.
class InteractionHandler {
public:
    template <class T>
        requires std::is_base_of_v<IInteractable, T>
    bool InteractWith(MoveableObjectData* data, T* other, MoveDirection direction, Engine::Vec3 swipeDirection) {
        if (!data || !other) return false;
        Attach(*data, *other, direction, swipeDirection);
        return true;
    }

    void InteractWith(MoveableObjectData* data, const std::vector<IInteractable*>& interactables,
                      MoveDirection direction, Engine::Vec3 swipeDirection);

private:
    static void Attach(MoveableObjectData& data, IInteractable& other, MoveDirection direction,
                       Engine::Vec3 swipeDirection);
};

}  // namespace Kestrel
