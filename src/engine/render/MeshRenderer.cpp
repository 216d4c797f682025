/*
 * Creates a slot's own material and the mesh only when they are first asked for, and drops them
 * when a setter replaces the data they came from.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshPrimitives.h"

namespace Kestrel::Engine {

void MeshRenderer::Describe(TypeDescription<MeshRenderer>& type) {
    type.Field("_shapes", &MeshRenderer::_shapes);
    type.Field("_materials", &MeshRenderer::_sharedMaterials);
}

Material* MeshRenderer::GetMaterial(std::size_t index) {
    if (index >= _sharedMaterials.size() || !_sharedMaterials[index]) return nullptr;
    // The list of own copies stays empty until the first request, so its length may differ from
    // that of the shared list.
    if (_ownMaterials.size() < _sharedMaterials.size()) _ownMaterials.resize(_sharedMaterials.size());
    if (!_ownMaterials[index]) _ownMaterials[index] = _sharedMaterials[index]->Copy();
    return _ownMaterials[index].get();
}

const Material* MeshRenderer::DrawnMaterial(std::size_t index) const {
    if (HasOwnMaterial(index)) return _ownMaterials[index].get();
    return index < _sharedMaterials.size() ? _sharedMaterials[index] : nullptr;
}

const Mesh& MeshRenderer::GetMesh() const {
    if (!_mesh) {
        _mesh = std::make_unique<Mesh>();
        for (const MeshShape& shape : _shapes) _mesh->Append(MeshPrimitives::Build(shape), shape.material);
    }
    return *_mesh;
}

void MeshRenderer::SetShapes(std::vector<MeshShape> shapes) {
    _shapes = std::move(shapes);
    // This frees the mesh, so a reference from an earlier GetMesh ends here.
    _mesh.reset();
}

void MeshRenderer::SetSharedMaterials(std::vector<Material*> materials) {
    _sharedMaterials = std::move(materials);
    // Pointers handed out by GetMaterial end here too.
    _ownMaterials.clear();
}

}  // namespace Kestrel::Engine
