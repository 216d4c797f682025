/*
 * Places a tile's node on its cell and its model over the footprint.
 */
#include "game/board/BaseTile.h"

namespace Kestrel {

void BaseTile::AlignModel() {
    Engine::SceneNode* model = _model.Get();
    if (!model) return;
    const Engine::Vec3 local = model->GetLocalPosition();
    // A footprint of 1 x 3 cells shifts the model by (0, 1), onto the middle cell.
    model->SetLocalPosition({(_size.x - 1) * 0.5f, local.y, (_size.z - 1) * 0.5f});
}

void BaseTile::SetPosition(Engine::Vec3 cellPosition, Engine::Vec3 cellOffset) {
    Engine::SceneNode& node = GetNode();
    node.SetPosition({cellPosition.x + cellOffset.x, node.GetPosition().y, cellPosition.y + cellOffset.y});
}

}  // namespace Kestrel
