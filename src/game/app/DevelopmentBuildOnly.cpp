/*
 * Switches the node off at creation instead of destroying it, judging by the loop's build flags.
 */
#include "game/app/DevelopmentBuildOnly.h"

#include "engine/platform/BuildFlags.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel {

void DevelopmentBuildOnly::OnCreated() {
    if (!Loop().Flags().developmentBuild) GetNode().SetActive(false);
}

}  // namespace Kestrel
