#pragma once

// The root of a vehicle model template: which of its renderer's materials
// take the vehicle's colour, and the body node the vehicle tweens animate.

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class Model : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<Model>& type);

    // Recolours the model; false when it has no renderer.
    bool SetColor(Engine::Rgba color);
    // Gives every material slot of MaterialIndices its own copy in the
    // colour; a slot the renderer does not have is logged and skipped.
    bool ChangeMaterials(Engine::Rgba color);

    std::vector<int> MaterialIndices;
    Engine::Handle<Engine::SceneNode> Body;
    Engine::Handle<Engine::MeshRenderer> Renderer;
    // The last material recoloured (the renderer's own copy).
    Engine::Material* Material = nullptr;
};

}  // namespace Kestrel
