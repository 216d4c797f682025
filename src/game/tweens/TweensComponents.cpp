/*
 * Makes the tween types of this folder known to the engine's component registry, each under a
 * string equal to its class name. A new component needs both its include and its own line in the
 * function. The shared templates OwnNodePunchTween and TextAlphaTween are not registered; only the
 * concrete classes built on them are.
 */
#include "game/tweens/TweensComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "game/tweens/BounceEffectDefaults.h"
#include "game/tweens/BounceTween.h"
#include "game/tweens/ChangePositionLoopTween.h"
#include "game/tweens/ChangePositionToTransformTween.h"
#include "game/tweens/ChangeScaleTween.h"
#include "game/tweens/ChangeUIPositionLoopTween.h"
#include "game/tweens/DelayTween.h"
#include "game/tweens/DisableDecorTween.h"
#include "game/tweens/EnableObjectByMovingTween.h"
#include "game/tweens/EnableObjectByScaleTween.h"
#include "game/tweens/ImageAlphaTween.h"
#include "game/tweens/ImageFillAmountTween.h"
#include "game/tweens/MoveAnchoredTween.h"
#include "game/tweens/MoveLoopAnchoredTween.h"
#include "game/tweens/PushPositionTween.h"
#include "game/tweens/PushRotationTween.h"
#include "game/tweens/PushScaleTween.h"
#include "game/tweens/RotationLoopTween.h"
#include "game/tweens/RotationTween.h"
#include "game/tweens/ScaleLoopTween.h"
#include "game/tweens/ShakePositionTween.h"
#include "game/tweens/ShakeRotationEffect.h"
#include "game/tweens/ShakeRotationTween.h"
#include "game/tweens/SliderTween.h"
#include "game/tweens/SpriteAlphaTween.h"
#include "game/tweens/TextMeshAlphaTween.h"
#include "game/tweens/TextMeshUGUIAlphaTween.h"

namespace Kestrel {

void RegisterTweensComponents(Engine::ComponentTypeRegistry& registry) {
    // The one entry that goes through RegisterAsset; the others are registered as components.
    registry.RegisterAsset<BounceEffectDefaults>("BounceEffectDefaults");
    registry.Register<BounceTween>("BounceTween");
    registry.Register<ChangePositionLoopTween>("ChangePositionLoopTween");
    registry.Register<ChangePositionToTransformTween>("ChangePositionToTransformTween");
    registry.Register<ChangeScaleTween>("ChangeScaleTween");
    registry.Register<ChangeUIPositionLoopTween>("ChangeUIPositionLoopTween");
    registry.Register<DelayTween>("DelayTween");
    registry.Register<DisableDecorTween>("DisableDecorTween");
    registry.Register<EnableObjectByMovingTween>("EnableObjectByMovingTween");
    registry.Register<EnableObjectByScaleTween>("EnableObjectByScaleTween");
    registry.Register<ImageAlphaTween>("ImageAlphaTween");
    registry.Register<ImageFillAmountTween>("ImageFillAmountTween");
    registry.Register<MoveAnchoredTween>("MoveAnchoredTween");
    registry.Register<MoveLoopAnchoredTween>("MoveLoopAnchoredTween");
    // This and PushRotationTween are separate types although they share one Execute, because each
    // instantiates OwnNodePunchTween with its own punch function.
    registry.Register<PushPositionTween>("PushPositionTween");
    registry.Register<PushRotationTween>("PushRotationTween");
    registry.Register<PushScaleTween>("PushScaleTween");
    registry.Register<RotationLoopTween>("RotationLoopTween");
    registry.Register<RotationTween>("RotationTween");
    registry.Register<ScaleLoopTween>("ScaleLoopTween");
    registry.Register<ShakePositionTween>("ShakePositionTween");
    // Not a variant of the next entry: this one loops a sequence endlessly, while
    // ShakeRotationTween counts its shakes and can complete.
    registry.Register<ShakeRotationEffect>("ShakeRotationEffect");
    registry.Register<ShakeRotationTween>("ShakeRotationTween");
    registry.Register<SliderTween>("SliderTween");
    // Registered like the rest although it does not derive from TweenBase, so code that works
    // through TweenBase cannot run it; its entry point is TweenAlpha.
    registry.Register<SpriteAlphaTween>("SpriteAlphaTween");
    // The two text fades differ in the label type they look up on their node: WorldTextLabel here,
    // TextLabel in the next.
    registry.Register<TextMeshAlphaTween>("TextMeshAlphaTween");
    registry.Register<TextMeshUGUIAlphaTween>("TextMeshUGUIAlphaTween");
}

}  // namespace Kestrel
