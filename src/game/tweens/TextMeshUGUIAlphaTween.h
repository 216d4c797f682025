#pragma once

// Fades a UI text label's alpha between a start and a target value.

#include "engine/data/TypeDescription.h"
#include "engine/ui/TextLabel.h"
#include "game/tweens/TextAlphaTween.h"

namespace Kestrel {

// As TextMeshAlphaTween, for the interface's text label on the own node.
class TextMeshUGUIAlphaTween : public TextAlphaTween<Engine::TextLabel> {
public:
    static void Describe(Engine::TypeDescription<TextMeshUGUIAlphaTween>& type);
};

}  // namespace Kestrel
