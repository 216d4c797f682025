/*
 * Plays a two-step scale animation on each living decoration in the list and schedules the node's
 * deactivation separately. Disable fills the list through Reset if it is empty, then starts the
 * growth tweens, and the completion of each one starts its shrink. The final deactivation follows
 * the clock, not the tweens.
 */
#include "game/tweens/DisableDecorTween.h"

#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"

namespace Kestrel {

void DisableDecorTween::Describe(Engine::TypeDescription<DisableDecorTween>& type) {
    type.Field("duration", &DisableDecorTween::duration);
    type.Field("scale", &DisableDecorTween::scale);
    type.Field("decors", &DisableDecorTween::decors);
    type.Operation("Disable", &DisableDecorTween::Disable);
    type.Operation("Reset", &DisableDecorTween::Reset);
    type.Operation("DisableDecorsRoot", &DisableDecorTween::DisableDecorsRoot);
}

void DisableDecorTween::Reset() {
    decors.clear();
    Engine::SceneNode& node = GetNode();
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) decors.emplace_back(node.GetChild(i));
}

void DisableDecorTween::Disable() {
    if (decors.empty()) Reset();
    // With the defaults, 0.8 s gives 0.4 s per step: a decoration at scale 1 grows to 1.4, then
    // shrinks to 0.
    const float half = duration / 2;
    for (const auto& handle : decors) {
        Engine::SceneNode* decor = handle.Get();
        if (!decor) continue;
        // The decoration may be destroyed while it grows, so the handle is resolved again when the
        // shrink is due.
        auto shrink = [decor = Engine::Handle<Engine::SceneNode>(decor), half] {
            if (Engine::SceneNode* node = decor.Get())
                Tween::LocalScale(*node, Engine::Vec3::Zero(), half).SetEase(Tween::Easing::InQuart);
        };
        Tween::LocalScale(*decor, decor->GetLocalScale() * scale, half)
            .SetEase(Tween::Easing::InQuart)
            .OnComplete(shrink);
    }
    CallLater([this] { DisableDecorsRoot(); }, duration);
}

void DisableDecorTween::DisableDecorsRoot() { GetNode().SetActive(false); }

}  // namespace Kestrel
