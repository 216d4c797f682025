#pragma once

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/core/CallbackList.h"

namespace Kestrel {

// A named signal kept in a data asset, so components of any scene that refer
// to the same asset can raise it and listen to it without knowing each other.
class Event : public Engine::DataAsset {
public:
    using Listeners = Engine::CallbackList<std::string>;

    Event() = default;
    explicit Event(std::string nameId, std::string description = {})
        : nameId(std::move(nameId)), description(std::move(description)) {}

    const std::string& NameId() const { return nameId; }
    const std::string& Description() const { return description; }

    void Subscribe(Listeners::Function listener) { OnInvokeEvent.Subscribe(std::move(listener)); }
    void Subscribe(const void* owner, Listeners::Function listener) {
        OnInvokeEvent.Subscribe(owner, std::move(listener));
    }
    template <class T>
    void Subscribe(T* object, void (T::*method)(std::string)) {
        OnInvokeEvent.Subscribe(object, method);
    }
    template <class T>
    bool Unsubscribe(T* object, void (T::*method)(std::string)) {
        return OnInvokeEvent.Unsubscribe(object, method);
    }
    void UnsubscribeAll(const void* owner) { OnInvokeEvent.UnsubscribeAll(owner); }

    // Calls every listener with this event's name, in subscription order.
    virtual void InvokeEvent();

    Listeners OnInvokeEvent = Listeners::WithEmptySubscriber();

private:
    std::string nameId;
    std::string description;  // a note for designers; unused at run time
};

}  // namespace Kestrel
