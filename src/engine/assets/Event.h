#pragma once

// Event: a named signal kept in a data asset, raised and heard by components of any scene.

#include <string>
#include <type_traits>

#include "engine/assets/DataAsset.h"
#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"

namespace Kestrel::Engine {

// A named signal kept in a data asset, so components of any scene that refer
// to the same asset can raise it and listen to it without knowing each other.
class Event : public DataAsset {
public:
    using Listeners = CallbackList<std::string>;

    // Asset data; the listeners are not (they subscribe at run time).
    static void Describe(TypeDescription<Event>& type) {
        type.Field("nameId", &Event::nameId);
        type.Field("description", &Event::description);
    }

    Event() = default;
    explicit Event(std::string nameId, std::string description = {})
        : nameId(std::move(nameId)), description(std::move(description)) {}

    const std::string& NameId() const { return nameId; }
    const std::string& Description() const { return description; }

    void Subscribe(Listeners::Function listener) { OnInvokeEvent.Subscribe(std::move(listener)); }
    void Subscribe(const void* owner, Listeners::Function listener) {
        OnInvokeEvent.Subscribe(owner, std::move(listener));
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* object, Method method) {
        OnInvokeEvent.Subscribe(object, method);
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    bool Unsubscribe(T* object, Method method) {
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

}  // namespace Kestrel::Engine
