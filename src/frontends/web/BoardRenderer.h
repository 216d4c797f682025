#pragma once

// Draws a board picture seen from above: ground cells and holes, fences,
// exits with an arrow and the places of their truck, and the vehicles where
// they are right now, each with its shadow and its windscreen towards where
// it faces.

#include "frontends/common/BoardPicture.h"
#include "frontends/common/BoardLayout.h"

namespace Kestrel::Frontends {

class TriangleBatch;

class BoardRenderer {
public:
    void Add(const BoardPicture& picture, const BoardLayout& layout, TriangleBatch& batch) const;

private:
    void AddGround(const BoardPicture& picture, const BoardLayout& layout, TriangleBatch& batch) const;
    void AddFences(const BoardPicture& picture, const BoardLayout& layout, TriangleBatch& batch) const;
    void AddExit(const BoardPicture::Exit& exit, const BoardLayout& layout, TriangleBatch& batch) const;
    void AddVehicle(const BoardPicture::Vehicle& vehicle, const BoardLayout& layout, TriangleBatch& batch) const;
};

}  // namespace Kestrel::Frontends
