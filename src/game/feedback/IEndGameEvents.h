#pragma once

// The end of a level as feedback hears of it. The end-of-level handler of
// the exits implements it, so that celebration and end sound can listen
// without the feedback knowing the exits.

#include "engine/core/CallbackList.h"

namespace Kestrel {

class IEndGameEvents {
public:
    virtual ~IEndGameEvents() = default;
    // Raised once when the board becomes empty.
    virtual Engine::CallbackList<>& OnEndGame() = 0;
};

}  // namespace Kestrel
