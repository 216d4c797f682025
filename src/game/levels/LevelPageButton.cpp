/*
 * Turns a page of the level select by climbing from the button's own node to the nearest one that
 * carries the window; without one, a press does nothing.
 */
#include "game/levels/LevelPageButton.h"

#include "engine/scene/SceneNode.h"
#include "game/levels/LevelSelectWindow.h"

namespace Kestrel {

void LevelPageButton::Describe(Engine::TypeDescription<LevelPageButton>& type) {
    type.Inherits<UserInterfaceManager::AbstractButton>();
    type.Field("_step", &LevelPageButton::_step);
}

void LevelPageButton::OnButtonClick() {
    for (const Engine::SceneNode* node = &GetNode(); node; node = node->GetParent())
        if (auto* window = node->GetComponent<LevelSelectWindow>()) return window->TurnPage(_step);
}

}  // namespace Kestrel
