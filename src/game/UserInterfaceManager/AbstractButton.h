#pragma once

// The base of the game's buttons: reacts to the click of the Button on its node.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Kestrel::UserInterfaceManager {

// While enabled, OnButtonClick runs on every click of the node's Button
// (found when the component is created). Overrides of the hooks call these first.
class AbstractButton : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<AbstractButton>&) {}

    virtual void OnButtonClick() = 0;

    Engine::Button* ButtonComponent() const { return btn.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::Button> btn;
};

}  // namespace Kestrel::UserInterfaceManager
