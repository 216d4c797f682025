/*
 * Builds tweens for interface components by giving the component's tween library a getter and a
 * setter over one value. Both lambdas hold a raw pointer to the component, and SetTarget ties the
 * tween to that component's life. Every function here therefore has to set the target before
 * handing the tween back.
 */
#include "tween/UiTweens.h"

#include "engine/scene/SceneNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WorldTextLabel.h"
#include "tween/TweenSystem.h"

namespace Kestrel::Tween {
namespace {

using Engine::Rgba;
using Engine::Vec2;

// The library is found through the component's own node, so the tween advances with the loop that
// node belongs to.
TweenSystem& Library(Engine::Component& component) { return TweenSystem::Of(component.GetNode().Loop()); }

// A tween of a colour member of a component.
template <class C>
TweenHandle ColorOf(C& component, const Rgba& end, float duration) {
    // The lambdas outlive this call, so they copy a pointer and do not capture the reference
    // parameter.
    C* c = &component;
    return Library(component)
        .template To<Rgba>([c] { return c->color; }, [c](const Rgba& value) { c->color = value; }, end, duration)
        .SetTarget(&component);
}

}  // namespace

TweenHandle AnchorPosition(Engine::RectTransform& rect, const Vec2& end, float duration) {
    Engine::RectTransform* r = &rect;
    return Library(rect)
        .To<Vec2>([r] { return r->anchoredPosition; }, [r](const Vec2& value) { r->anchoredPosition = value; }, end,
                  duration)
        .SetTarget(&rect);
}

// Reads the field directly but writes through SetFillAmount, unlike the anchor and colour tweens,
// which assign the member itself.
TweenHandle FillAmount(Engine::Image& image, float end, float duration) {
    Engine::Image* i = &image;
    return Library(image)
        .To<float>([i] { return i->fillAmount; }, [i](const float& value) { i->SetFillAmount(value); }, end, duration)
        .SetTarget(&image);
}

TweenHandle SliderValue(Engine::Slider& slider, float end, float duration) {
    Engine::Slider* s = &slider;
    return Library(slider)
        .To<float>([s] { return s->Value(); }, [s](const float& value) { s->SetValue(value); }, end, duration)
        .SetTarget(&slider);
}

// ColorOf needs only a member named color, so these component types need no common base for it.
TweenHandle Color(Engine::Image& image, const Rgba& end, float duration) { return ColorOf(image, end, duration); }
TweenHandle Color(Engine::TextLabel& label, const Rgba& end, float duration) { return ColorOf(label, end, duration); }
TweenHandle Color(Engine::WorldTextLabel& label, const Rgba& end, float duration) {
    return ColorOf(label, end, duration);
}
TweenHandle Color(Engine::SpriteRenderer& sprite, const Rgba& end, float duration) {
    return ColorOf(sprite, end, duration);
}

}  // namespace Kestrel::Tween
