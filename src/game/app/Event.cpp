/*
 * Passes nameId along, so one listener can tell several events apart.
 */
#include "game/app/Event.h"

namespace Kestrel {

void Event::InvokeEvent() { OnInvokeEvent.Raise(nameId); }

}  // namespace Kestrel
