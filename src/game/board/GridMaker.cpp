/*
 * Snaps tiles through the header's Align template: one pass keeps handles to what it aligned, the
 * other keeps nothing.
 */
#include "game/board/GridMaker.h"

#include "game/board/EnvironmentTile.h"

namespace Kestrel {

void GridMaker::AlignObjects() {
    _tileObjects.clear();
    for (BaseTile* tile : Align<BaseTile>()) _tileObjects.emplace_back(tile);
}

void GridMaker::AlignEnvironment() { Align<EnvironmentTile>(); }

}  // namespace Kestrel
