/*
 * Raises the listener list with the event's own name as the argument.
 */
#include "engine/assets/Event.h"

namespace Kestrel::Engine {

void Event::InvokeEvent() { OnInvokeEvent.Raise(nameId); }

}  // namespace Kestrel::Engine
