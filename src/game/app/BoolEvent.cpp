/*
 * Stores the new value before notifying; setting an equal value notifies nobody.
 */
#include "game/app/BoolEvent.h"

namespace Kestrel {

void BoolEvent::IsActive(bool value) {
    if (value == isActive) return;
    isActive = value;
    InvokeEvent();
}

}  // namespace Kestrel
