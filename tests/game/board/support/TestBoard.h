#pragma once

#include <string>
#include <utility>

#include "engine/math/Vec2i.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/TileGrid.h"
#include "game/board/ColorType.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/FenceTile.h"
#include "game/board/GridMaker.h"
#include "game/board/MapBuilder.h"
#include "game/board/Wall.h"
#include "game/exits/ExitTile.h"
#include "game/movement/MovableTile.h"
#include "support/TestLoop.h"

namespace Kestrel::Testing {

// A level scene built in code: a tile grid of cell size 1 holding the
// ground parent with one ground tile per cell at (column + 0.5, 0, row + 0.5),
// fences, vehicles and whatever else a test adds. Build() adds the grid
// maker and the map builder last, so the board is made from what is there.
class TestBoard {
public:
    TestBoard() {
        grid->SetCellSize({1, 1, 1});
        ground->SetParent(gridNode);
        vehicles->SetParent(gridNode);
    }

    static Engine::Vec3 CellCentre(Engine::Vec2i cell) { return {cell.y + 0.5f, 0, cell.x + 0.5f}; }

    // Ground tiles on every cell of rows x columns.
    void Ground(int rows, int columns) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) GroundTile({row, column});
    }

    EnvironmentTile& GroundTile(Engine::Vec2i cell, Engine::SceneNode* parent = nullptr) {
        Engine::SceneNode* node = (parent ? parent : ground)->CreateChild(CellName("Ground", cell));
        node->SetPosition(CellCentre(cell));
        return *node->AddComponent<EnvironmentTile>();
    }

    EnvironmentTile& TileAt(Engine::Vec2i cell) const {
        return *ground->Find(CellName("Ground", cell))->GetComponent<EnvironmentTile>();
    }

    void Hole(Engine::Vec2i cell) { Loop().Destroy(&TileAt(cell).GetNode()); }

    // A fence on one side of the cell's ground tile.
    FenceTile& Fence(Engine::Vec2i cell, Wall side) {
        Engine::SceneNode* node = TileAt(cell).GetNode().CreateChild("Fence");
        node->SetLocalPosition(SideOffset(side));
        return *node->AddComponent<FenceTile>();
    }

    MovableTile& Vehicle(const std::string& name, Engine::Vec2i cell, ColorType color = ColorType::Red) {
        Engine::SceneNode* node = vehicles->CreateChild(name);
        node->SetPosition(CellCentre(cell));
        auto* vehicle = node->AddComponent<MovableTile>();
        vehicle->SetColorType(color);
        return *vehicle;
    }

    // An exit on the cell's ground tile (the same node, as in a level scene).
    ExitTile& Exit(Engine::Vec2i cell, ColorType color, MoveDirection direction) {
        auto* exit = TileAt(cell).GetNode().AddComponent<ExitTile>();
        exit->TargetColor = color;
        exit->ExitDirection = direction;
        return *exit;
    }

    // Adds the map builder (which builds the board at once) and runs one
    // frame, so tiles find the exits standing on them.
    MapBuilder& Build() {
        Loop().StepFixed();  // holes made with Hole() are gone now
        gridMaker = gridNode->AddComponent<GridMaker>();
        gridMaker->SetTilemap(grid);
        Engine::SceneNode* builderNode = loop.Scene().CreateNode("Map");
        builderNode->SetActive(false);
        map = builderNode->AddComponent<MapBuilder>();
        map->Initialize(gridMaker);
        map->SetTilemap(grid);
        map->SetGroundParent(ground);
        builderNode->SetActive(true);
        loop.Frames(1);
        return *map;
    }

    Engine::FrameLoop& Loop() { return loop.Loop(); }

    TestLoop loop;
    Engine::SceneNode* gridNode = loop.Scene().CreateNode("Grid");
    Engine::TileGrid* grid = gridNode->AddComponent<Engine::TileGrid>();
    Engine::SceneNode* ground = loop.Scene().CreateNode("Ground");
    Engine::SceneNode* vehicles = loop.Scene().CreateNode("Vehicles");
    GridMaker* gridMaker = nullptr;
    MapBuilder* map = nullptr;

private:
    static std::string CellName(const char* kind, Engine::Vec2i cell) {
        return std::string(kind) + " " + std::to_string(cell.x) + "," + std::to_string(cell.y);
    }

    static Engine::Vec3 SideOffset(Wall side) {
        switch (side) {
            case Wall::Right: return {0.5f, 0, 0};
            case Wall::Left: return {-0.5f, 0, 0};
            case Wall::Up: return {0, 0, 0.5f};
            case Wall::Down: return {0, 0, -0.5f};
            case Wall::None: break;
        }
        return {};
    }
};

}  // namespace Kestrel::Testing
