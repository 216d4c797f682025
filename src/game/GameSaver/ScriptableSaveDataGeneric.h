#pragma once

// A data asset that holds one record in place of its file.

#include <memory>

#include "game/GameSaver/ScriptableSaveDataBase.h"

namespace Kestrel::GameSaver {

template <class TSave, class TProfile>
class GameSaverGeneric;

// Holds one record in place of its file. The store shares the record with
// the asset (the same object, not a copy), so changes show in the editor.
template <class T>
class ScriptableSaveDataGeneric : public ScriptableSaveDataBase {
public:
    const std::shared_ptr<T>& SaveObject() const { return _saveObject; }

private:
    template <class, class>
    friend class GameSaverGeneric;

    void SetSaveObject(std::shared_ptr<T> saveObject) { _saveObject = std::move(saveObject); }

    std::shared_ptr<T> _saveObject;
};

}  // namespace Kestrel::GameSaver
