/*
 * Subscribes the bump of each target to the onEndMoving list of the vehicle's motion record; a
 * null record or target is skipped.
 */
#include "game/movement/InteractionHandler.h"

#include "engine/scene/Object.h"

namespace Kestrel {

void InteractionHandler::InteractWith(MoveableObjectData* data, const std::vector<IInteractable*>& interactables,
                                      MoveDirection direction, Engine::Vec3 swipeDirection) {
    if (!data) return;
    for (IInteractable* other : interactables)
        if (other) Attach(*data, *other, direction, swipeDirection);
}

void InteractionHandler::Attach(MoveableObjectData& data, IInteractable& other, MoveDirection direction,
                                Engine::Vec3 swipeDirection) {
    // The bumped object may be destroyed before the vehicle arrives; scene
    // objects carry a life token that says so.
    const auto* object = dynamic_cast<const Engine::Object*>(&other);
    const bool isSceneObject = object != nullptr;
    std::weak_ptr<const void> life;
    if (isSceneObject) life = object->LifeToken();
    IInteractable* target = &other;
    // The weak token does not keep the target alive; it only tells whether the raw pointer may
    // still be used.
    data.onEndMoving.Subscribe([target, life, isSceneObject, direction, swipeDirection] {
        // An empty weak_ptr also counts as expired, so without the flag a target that is no scene
        // object would never react.
        if (isSceneObject && life.expired()) return;
        target->InteractWithInDirection(direction, swipeDirection);
    });
}

}  // namespace Kestrel
