/*
 * Only writes to the log; no later step waits for it.
 */
#include "game/app/FBInit.h"

#include "engine/core/Log.h"

namespace Kestrel {

void FBInit::OnCreated() { Engine::Log::Info("No social network to start in this build"); }

}  // namespace Kestrel
