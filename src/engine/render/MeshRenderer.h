#pragma once

// Draws a mesh built from primitive shapes with an ordered list of
// materials; shape i is drawn with the material its `material` slot names.
// The materials named in scene data are shared; GetMaterial gives the
// renderer its own copy of one slot, so recolouring one copy of a template
// leaves every other copy alone.

#include <memory>
#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

class MeshRenderer : public Component {
public:
    static void Describe(TypeDescription<MeshRenderer>& type);

    std::size_t MaterialCount() const { return _sharedMaterials.size(); }
    // The renderer's own copy of slot index, made on first use; nullptr
    // for a slot that does not exist or holds no material.
    Material* GetMaterial(std::size_t index);
    // What the slot draws with: the own copy if there is one, else the
    // shared material (nullptr: none).
    const Material* DrawnMaterial(std::size_t index) const;
    bool HasOwnMaterial(std::size_t index) const { return index < _ownMaterials.size() && _ownMaterials[index]; }

    // Built from the shapes on first use.
    const Mesh& GetMesh() const;
    const std::vector<MeshShape>& Shapes() const { return _shapes; }

    void SetShapes(std::vector<MeshShape> shapes);
    void SetSharedMaterials(std::vector<Material*> materials);

private:
    std::vector<MeshShape> _shapes;
    std::vector<Material*> _sharedMaterials;
    std::vector<std::unique_ptr<Material>> _ownMaterials;  // by slot; empty where shared
    mutable std::unique_ptr<Mesh> _mesh;
};

}  // namespace Kestrel::Engine
