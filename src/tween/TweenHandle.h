#pragma once

// TweenHandle: a handle to one running tween.

#include <memory>

#include "tween/TweenControls.h"

namespace Kestrel::Tween {

// A handle to one tween (a value tween, a punch, a shake or a sequence).
class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : TweenControls(std::move(core)) {}
};

}  // namespace Kestrel::Tween
