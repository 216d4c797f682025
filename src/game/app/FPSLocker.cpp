/*
 * Sets the rate once and does not reapply it if changed later.
 */
#include "game/app/FPSLocker.h"

#include "engine/platform/ScreenInfo.h"
#include "engine/runtime/FrameLoop.h"

namespace Kestrel {

void FPSLocker::OnFirstFrame() { Loop().Screen().SetTargetFrameRate(kTargetFrameRate); }

}  // namespace Kestrel
