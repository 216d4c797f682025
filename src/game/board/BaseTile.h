#pragma once

// The base of everything that stands on a board cell (ground tiles, vehicles).

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3i.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel {

// Base of everything that stands on a board cell (ground tiles, vehicles).
class BaseTile : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<BaseTile>& type) {
        type.Field("_size", &BaseTile::_size);
        type.Field("_model", &BaseTile::_model);
    }

    // Footprint counted in cells, not world units (x along world x, z along world z).
    const Engine::Vec3i& Size() const { return _size; }
    Engine::SceneNode* Model() const { return _model.Get(); }

    void SetSize(const Engine::Vec3i& size) { _size = size; }
    void SetModel(Engine::SceneNode* model) { _model = model; }

    // Centres a model that spans several cells over its footprint.
    virtual void AlignModel();
    // Places the node on its cell; the y of both vectors goes to world z and
    // the node keeps its height.
    virtual void SetPosition(Engine::Vec3 cellPosition, Engine::Vec3 cellOffset);

protected:
    Engine::Vec3i _size{1, 1, 1};
    Engine::Handle<Engine::SceneNode> _model;
};

}  // namespace Kestrel
