#pragma once

// What the exit handler tells the truck behind an exit when the level starts.

namespace Kestrel {

// What the exit handler tells the truck behind an exit when the level starts
// (the truck place manager on the exit's node implements it).
class ITruckPlaceManager {
public:
    virtual ~ITruckPlaceManager() = default;
    // The number of vehicles of the exit's colour on the board.
    virtual void SetColorCount(int count) = 0;
};

}  // namespace Kestrel
