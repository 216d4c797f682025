#pragma once

// Tweens of the interface's values: anchored positions, fills, slider values and the colours of images, labels and sprites.

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"
#include "tween/TweenHandle.h"

namespace Kestrel::Engine {
class Image;
class RectTransform;
class Slider;
class SpriteRenderer;
class TextLabel;
class WorldTextLabel;
}  // namespace Kestrel::Engine

namespace Kestrel::Tween {

// Each tween targets its component: when the component is destroyed the
// tween dies without touching it. Values are read when the tween begins.
TweenHandle AnchorPosition(Engine::RectTransform& rect, const Engine::Vec2& end, float duration);
TweenHandle FillAmount(Engine::Image& image, float end, float duration);
// Through Slider::SetValue, so the value stays in the slider's range.
TweenHandle SliderValue(Engine::Slider& slider, float end, float duration);
TweenHandle Color(Engine::Image& image, const Engine::Rgba& end, float duration);
TweenHandle Color(Engine::TextLabel& label, const Engine::Rgba& end, float duration);
TweenHandle Color(Engine::WorldTextLabel& label, const Engine::Rgba& end, float duration);
TweenHandle Color(Engine::SpriteRenderer& sprite, const Engine::Rgba& end, float duration);

}  // namespace Kestrel::Tween
