/*
 * Raises the event only when the state really changes, with the new value already readable by
 * listeners.
 */
#include "engine/assets/BoolEvent.h"

namespace Kestrel::Engine {

void BoolEvent::IsActive(bool value) {
    if (value == isActive) return;
    isActive = value;
    InvokeEvent();
}

}  // namespace Kestrel::Engine
