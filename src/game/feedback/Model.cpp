/*
 * Paints the listed material slots of a model's renderer in one colour.
 */
#include "game/feedback/Model.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel {

void Model::Describe(Engine::TypeDescription<Model>& type) {
    type.Field("MaterialIndices", &Model::MaterialIndices);
    type.Field("Body", &Model::Body);
    type.Field("Renderer", &Model::Renderer);
}

bool Model::SetColor(Engine::Rgba color) {
    if (!Renderer.IsAlive()) return false;
    return ChangeMaterials(color);
}

// Dereferences Renderer unchecked, so a direct caller must make sure it is alive, as SetColor
// does.
bool Model::ChangeMaterials(Engine::Rgba color) {
    Engine::MeshRenderer& renderer = *Renderer;
    for (int index : MaterialIndices) {
        // Negative indices are sorted out before the cast, which would turn -1 into a huge slot
        // number.
        Engine::Material* own =
            index >= 0 ? renderer.GetMaterial(static_cast<std::size_t>(index)) : nullptr;
        if (!own) {
            Engine::Log::Error("{0}: material index {1} is not one of the renderer's {2} materials",
                               GetNode().GetPath(), index, renderer.MaterialCount());
            continue;
        }
        own->color = color;
        Material = own;
    }
    // Also true when the list is empty or every index was skipped.
    return true;
}

}  // namespace Kestrel
