/*
 * Registers MeshRenderer as a component type and Material, a DataAsset, through the registry's
 * separate call for assets.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrel::Engine {

void RegisterRenderComponents(ComponentTypeRegistry& registry) {
    registry.Register<MeshRenderer>();
    registry.RegisterAsset<Material>();
}

}  // namespace Kestrel::Engine
