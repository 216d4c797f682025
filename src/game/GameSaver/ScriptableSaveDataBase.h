#pragma once

// The base of the data assets that stand in for save files inside the editor.

#include "engine/assets/DataAsset.h"

namespace Kestrel::GameSaver {

// A data asset that stands in for a save or profile file while the game runs
// inside the editor.
class ScriptableSaveDataBase : public Engine::DataAsset {
public:
    // Marks the asset as changed so that the editor stores it; outside the
    // editor it does nothing.
    void SetDirty();
    bool IsDirty() const { return _isDirty; }

private:
    bool _isDirty = false;
};

}  // namespace Kestrel::GameSaver
