#pragma once

// Wires a benchmark's hand-built board the way a level scene does: a grid
// maker on the grid's node and a map builder that builds the board when its
// node wakes.

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/TileGrid.h"
#include "game/board/GridMaker.h"
#include "game/board/MapBuilder.h"

namespace Kestrel::Bench {

inline MapBuilder* BuildMap(Engine::FrameLoop& loop, Engine::SceneNode& gridNode, Engine::TileGrid& grid,
                            Engine::SceneNode& ground) {
    auto* gridMaker = gridNode.AddComponent<GridMaker>();
    gridMaker->SetTilemap(&grid);
    Engine::SceneNode* mapNode = loop.ActiveScene().CreateNode("Map");
    mapNode->SetActive(false);
    auto* map = mapNode->AddComponent<MapBuilder>();
    map->Initialize(gridMaker);
    map->SetTilemap(&grid);
    map->SetGroundParent(&ground);
    mapNode->SetActive(true);
    return map;
}

}  // namespace Kestrel::Bench
