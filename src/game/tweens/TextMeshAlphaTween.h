#pragma once

// Fades a 3D text label's alpha between a start and a target value.

#include "engine/data/TypeDescription.h"
#include "engine/ui/WorldTextLabel.h"
#include "game/tweens/TextAlphaTween.h"

namespace Kestrel {

// The fade of TextAlphaTween, for the world text label on the own node.
class TextMeshAlphaTween : public TextAlphaTween<Engine::WorldTextLabel> {
public:
    static void Describe(Engine::TypeDescription<TextMeshAlphaTween>& type);
};

}  // namespace Kestrel
