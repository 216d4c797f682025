/*
 * Enters MeshRenderer as a component type and Material as an asset type, each under its own class
 * name.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrel::Engine {

void RegisterRenderComponents(ComponentTypeRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.RegisterAsset<Material>("Material");
}

}  // namespace Kestrel::Engine
