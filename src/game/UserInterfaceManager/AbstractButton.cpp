/*
 * Connects OnButtonClick to the node's Button for as long as the component is enabled.
 */
#include "game/UserInterfaceManager/AbstractButton.h"

#include "engine/scene/SceneNode.h"

namespace Kestrel::UserInterfaceManager {

void AbstractButton::OnCreated() { btn = GetNode().GetComponent<Engine::Button>(); }

void AbstractButton::OnEnabled() {
    if (btn.IsAlive()) btn->onClick.Subscribe(this, &AbstractButton::OnButtonClick);
}

void AbstractButton::OnDisabled() {
    // The Button may be gone by now, so the handle is checked again before it is used.
    if (btn.IsAlive()) btn->onClick.Unsubscribe(this, &AbstractButton::OnButtonClick);
}

}  // namespace Kestrel::UserInterfaceManager
