#pragma once

// What one frame of the game shows, as the game hands it to its front-ends:
// the board as cells (what the terminal draws), the scene's things at their
// world placements for a picture in 3D (ground tiles, fences, exit pads,
// trucks, vehicles, every mesh in its materials, the live particles), the
// scene camera's shake, and the interface's draw list with the screen it
// was laid out on. It names things, places and colours; how each is drawn
// is the front-end's own. Front-ends draw this and nothing else, so they
// never reach into game state.
//
// Tiles, fences, exit pads, trucks and vehicles are listed for what they
// are; the meshes list holds every mesh the scene draws, theirs among them
// (a thing is `modelled` when it has one). A thing with no mesh of its own
// is drawn by the front-end in a shape of its choosing.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Rgba.h"
#include "engine/math/Vec3.h"
#include "engine/platform/PixelRect.h"
#include "engine/ui/DrawList.h"
#include "game/app/BoardPicture.h"
#include "game/board/ColorType.h"
#include "game/board/Wall.h"

namespace Kestrel::Engine {
struct Mesh;
}

namespace Kestrel {

// A node's place in the world: its position, rotation and (lossy) scale.
struct Placement {
    Engine::Vec3 position;
    Engine::Quat rotation = Engine::Quat::Identity();
    Engine::Vec3 scale{1, 1, 1};

    // A point of the node's own frame, in the world.
    Engine::Vec3 Apply(const Engine::Vec3& local) const {
        return position + rotation * Engine::Vec3::Scale(local, scale);
    }
};

struct FrameView {
    // The vertical field of view, in degrees, that what hangs under the
    // scene's camera is placed for (the usual engine default).
    static constexpr float kSceneCameraFov = 60;

    // A ground tile, as its model stands.
    struct Tile {
        int row = 0;
        int column = 0;
        Placement placement;
        bool modelled = false;
    };
    // A fence on the `side` of its tile.
    struct Fence {
        Wall side = Wall::Up;
        Placement placement;
        bool modelled = false;
    };
    // The pad of an exit on the ground, turned to face the way vehicles leave.
    struct ExitPad {
        ColorType color = ColorType::Red;
        Engine::Rgba paint;
        Placement placement;
        bool modelled = false;
    };
    // One container of the truck behind an exit; its places run along its +z,
    // one cell apart. The leading container carries the cab.
    struct Truck {
        ColorType color = ColorType::Red;
        Engine::Rgba paint;
        Placement placement;
        int places = 1;
        int filled = 0;  // places that have been given to a vehicle
        bool leading = false;
        bool modelled = false;
    };
    // A vehicle as it is drawn now: on the board, driving off, or in a truck.
    struct Vehicle {
        std::string id;
        ColorType color = ColorType::Red;
        Engine::Rgba paint;
        Placement placement;
        bool modelled = false;
    };
    // A material as a surface shows it: a colour and the name of its look
    // (paint, glass, metal, rubber, ...).
    struct Surface {
        Engine::Rgba color = Engine::Rgba::White();
        std::string look = "plain";
    };
    // A mesh at its renderer's placement; surfaces[i] is how its submesh i looks.
    struct MeshItem {
        const Engine::Mesh* mesh = nullptr;
        Placement placement;
        std::vector<Surface> surfaces;
    };
    struct Particle {
        // In the world; for a particle that hangs under the scene's camera,
        // in that camera's frame (x right, y up, z ahead) as placed for a view
        // of kSceneCameraFov, so it keeps its place in any camera's picture.
        Engine::Vec3 position;
        float size = 0;
        Engine::Rgba color;
        bool withCamera = false;
    };
    // How far the scene's camera is from its rest pose now, in the world's frame.
    struct Shake {
        Engine::Vec3 position;
        Engine::Quat turn = Engine::Quat::Identity();
    };
    // The screen the interface was laid out on, in its pixels, and what it draws.
    struct Screen {
        int width = 1;
        int height = 1;
        Engine::PixelRect safeArea{};
        Engine::DrawList interface;
    };

    std::string sceneName;
    // The board as cells; nothing when the scene shows no board.
    std::optional<BoardPicture> board;
    std::vector<Tile> tiles;
    std::vector<Fence> fences;
    std::vector<ExitPad> exitPads;
    std::vector<Truck> trucks;
    std::vector<Vehicle> vehicles;
    std::vector<MeshItem> meshes;
    std::vector<Particle> particles;
    Shake shake;
    Screen screen;
};

}  // namespace Kestrel
