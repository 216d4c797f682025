#include "game/feedback/FeedbackComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/feedback/DriftTween.h"
#include "game/feedback/MovableTweenController.h"
#include "game/feedback/PushTween.h"
#include "game/feedback/RotateSidesTween.h"
#include "game/feedback/ShakeSidesTween.h"

namespace Kestrel {

void RegisterFeedbackComponents(Engine::ComponentTypeRegistry& registry) {
    registry.Register<DriftTween>("DriftTween");
    registry.Register<RotateSidesTween>("RotateSidesTween");
    registry.Register<ShakeSidesTween>("ShakeSidesTween");
    registry.Register<PushTween>("PushTween");
    registry.Register<MovableTweenController>("MovableTweenController");
}

}  // namespace Kestrel
