#pragma once

// ExitHandler: colour accounting and the removal of the vehicles exits take.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/ColorType.h"
#include "game/board/ExitData.h"
#include "game/exits/ColorCount.h"

namespace Kestrel {

class ExitTile;
class MapBuilder;
class MovableTile;
class MoveHandler;

// Counts the vehicles of each colour when the level starts and tells each
// exit's truck how many it will receive; takes leaving vehicles off the
// board model and announces every removal.
class ExitHandler : public Engine::Component {
public:
    using ColorCounts = std::map<Kestrel::ColorType, std::int32_t>;

    static void Describe(Engine::TypeDescription<ExitHandler>& type);

    // Raised after every removal, once the vehicle list is already shorter.
    Engine::CallbackList<> onMovableRemoved = Engine::CallbackList<>::WithEmptySubscriber();

    void Initialize(MapBuilder* map);

    void InitExits();
    void CalculateObjectsTypes();
    void PassValues();
    void Remove(MovableTile* tile, ExitTile* exitTile);

    template <class T>
    void Subscribe(T* object, void (T::*method)()) {
        onMovableRemoved.Subscribe(object, method);
    }
    template <class T>
    bool Unsubscribe(T* object, void (T::*method)()) {
        return onMovableRemoved.Unsubscribe(object, method);
    }

    void SetExitRamp(bool isExitRamp) { _isExitRamp = isExitRamp; }
    bool IsExitRamp() const { return _isExitRamp; }
    void SetMoveHandler(MoveHandler* handler);
    const ColorCounts& Counts() const { return _colorCountDict; }
    // The board's exits (the map builder's own list).
    const std::vector<ExitData>& Exits() const;

protected:
    void OnFirstFrame() override;

private:
    void RemoveFromVehicleList(MovableTile* tile);
    void ClearCellOf(MovableTile* tile);

    Engine::Handle<MoveHandler> _moveHandler;  // for the editor; nothing here reads it
    Engine::Handle<MapBuilder> _map;
    bool _isExitRamp = false;
    std::vector<ColorCount> _colorCount;  // for the editor; nothing here reads it
    ColorCounts _colorCountDict;
};

}  // namespace Kestrel
