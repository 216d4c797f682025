#pragma once

// BoolEvent: an event asset with an on/off state, such as the game's shared input flag.

#include <string>

#include "engine/assets/Event.h"

namespace Kestrel::Engine {

// An event with an on/off state kept in the asset. The game's shared input
// flag is one: every scene that refers to it sees the same state, and a newly
// loaded scene finds it as the previous scene left it. Listeners are not told
// the new state; they read IsActive() when called.
class BoolEvent : public Event {
public:
    static void Describe(TypeDescription<BoolEvent>& type) {
        type.Inherits<Event>();
        type.Field("isActive", &BoolEvent::isActive);
    }

    BoolEvent() = default;
    explicit BoolEvent(std::string nameId, bool isActive = true) : Event(std::move(nameId)), isActive(isActive) {}

    bool IsActive() const { return isActive; }
    // Stores a changed state and then raises the event; writing the current
    // value raises nothing.
    void IsActive(bool value);
    void SetActivityStateTo(bool value) { IsActive(value); }
    // Opens the flag again without telling anyone.
    void ResetEvent() { isActive = true; }

private:
    bool isActive = true;
};

}  // namespace Kestrel::Engine
