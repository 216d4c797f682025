/*
 * Sets the change mark only when SavePlatform reports the editor; elsewhere the flag keeps its
 * value.
 */
#include "game/GameSaver/ScriptableSaveDataBase.h"

#include "game/GameSaver/SavePlatform.h"

namespace Kestrel::GameSaver {

void ScriptableSaveDataBase::SetDirty() {
    if (SavePlatform::IsEditor()) _isDirty = true;
}

}  // namespace Kestrel::GameSaver
