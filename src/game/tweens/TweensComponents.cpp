/*
 * Enters the tween component types in a registry that the caller owns, one call per type with the
 * type as template argument. Control runs straight through a single function: there is no branch,
 * no result and no state kept here. A new tween type needs its include as well as its line, since
 * the template argument must be a declared name.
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
    // The one type entered through RegisterAsset; the types after it go through Register.
    registry.RegisterAsset<BounceEffectDefaults>();
    registry.Register<BounceTween>();
    registry.Register<ChangePositionLoopTween>();
    registry.Register<ChangePositionToTransformTween>();
    registry.Register<ChangeScaleTween>();
    registry.Register<ChangeUIPositionLoopTween>();
    registry.Register<DelayTween>();
    registry.Register<DisableDecorTween>();
    registry.Register<EnableObjectByMovingTween>();
    registry.Register<EnableObjectByScaleTween>();
    registry.Register<ImageAlphaTween>();
    registry.Register<ImageFillAmountTween>();
    registry.Register<MoveAnchoredTween>();
    registry.Register<MoveLoopAnchoredTween>();
    registry.Register<PushPositionTween>();
    registry.Register<PushRotationTween>();
    registry.Register<PushScaleTween>();
    registry.Register<RotationLoopTween>();
    registry.Register<RotationTween>();
    registry.Register<ScaleLoopTween>();
    registry.Register<ShakePositionTween>();
    registry.Register<ShakeRotationEffect>();
    registry.Register<ShakeRotationTween>();
    registry.Register<SliderTween>();
    // Derives from Engine::Component directly, not from TweenBase, so code working on this list
    // cannot take TweenBase for granted.
    registry.Register<SpriteAlphaTween>();
    // TextAlphaTween, the template behind these two, has no line of its own: it is not a type
    // until a label is chosen, and Describe is declared in the classes made from it.
    registry.Register<TextMeshAlphaTween>();
    registry.Register<TextMeshUGUIAlphaTween>();
}

}  // namespace Kestrel
