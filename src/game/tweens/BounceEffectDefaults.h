/*
 * Holds four values, a duration, an interruption flag, an easing and a scale change, behind
 * read-only accessors; Describe registers each one under a string name, and the member
 * initialisers give a new object its values.
 */
#pragma once

// Authored defaults of a bounce effect, kept as a data asset.

#include "engine/assets/DataAsset.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "tween/Easing.h"

namespace Kestrel {

// Authored data only: no component reads it.
class BounceEffectDefaults : public Engine::DataAsset {
public:
    // The names are plain strings, so renaming a member does not rename its entry here.
    static void Describe(Engine::TypeDescription<BounceEffectDefaults>& type) {
        type.Field("_duration", &BounceEffectDefaults::_duration);
        type.Field("_canBeInterrupted", &BounceEffectDefaults::_canBeInterrupted);
        type.Field("_easeType", &BounceEffectDefaults::_easeType);
        type.Field("_scaleChange", &BounceEffectDefaults::_scaleChange);
    }

    float Duration() const { return _duration; }
    bool CanBeInterrupted() const { return _canBeInterrupted; }
    Tween::Easing EaseType() const { return _easeType; }
    // Returns a reference into this object, so it must not be kept longer than the asset.
    const Engine::Vec3& ScaleChange() const { return _scaleChange; }

private:
    float _duration = 0.3f;
    bool _canBeInterrupted = true;
    Tween::Easing _easeType = Tween::Easing::OutBounce;
    Engine::Vec3 _scaleChange{0.07f, 0.07f, 0.07f};
};

}  // namespace Kestrel
