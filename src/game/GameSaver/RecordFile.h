#pragma once

// A record of its own in a file of its own beside the save record.

#include <filesystem>
#include <memory>

#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/JsonSaver.h"

namespace Kestrel::GameSaver {

// One record of type T kept in the saves directory as T::kFileName + ".json",
// by the same rules as the save record: read on first use (a missing or
// empty file gives a new record, written at once), written whole and
// atomically by Changed(), scrambled with the same key, a file that does not
// decode kept as <file>.damaged before a new record replaces it, one that
// cannot be read never written over in the same run, nothing written while
// another game holds the data directory. DeleteAllSaves drops the record;
// the next use starts a new one. For what the player keeps that is no part
// of the progress record (the results of the levels, say).
template <class T>
class RecordFile : public GameSaverBase {
public:
    static T& Record() {
        State& state = Get();
        if (!state.record) Load();
        return *state.record;
    }

    // Writes the record; false (logged) when it could not be written.
    static bool Changed() {
        Record();
        return Write();
    }

    static std::filesystem::path Path() { return JsonSaver::PathOf(Settings().SavesFullDirectory(), T::kFileName); }

private:
    struct State {
        std::shared_ptr<T> record;
    };

    static std::unique_ptr<State>& Slot() {
        static std::unique_ptr<State> state;
        return state;
    }

    static State& Get() {
        auto& state = Slot();
        if (!state) {
            state = std::make_unique<State>();
            OnSavesDeleted().Subscribe(&Slot(), [] { Slot()->record.reset(); });
            RegisterForget([] { Slot().reset(); });
        }
        return *state;
    }

    static void Load() {
        MayWrite();
        JsonSaver::EncryptionKey = GetEncryptionKeyWithCurrentSettings();
        ReadOutcome found = ReadOutcome::NoRecord;
        std::shared_ptr<T> record = JsonSaver::LoadJson<T>(Settings().SavesFullDirectory(), T::kFileName, &found);
        std::filesystem::path keptAs;
        AfterRead(Path(), found, keptAs);
        Get().record = record;
        if (!record) {
            Get().record = std::make_shared<T>();
            Write();
        }
    }

    static bool Write() {
        if (IsHeldBack(Path()) || !MayWrite()) return false;
        JsonSaver::EncryptionKey = GetEncryptionKeyWithCurrentSettings();
        return JsonSaver::SaveToJson(Get().record.get(), Settings().SavesFullDirectory(), T::kFileName);
    }
};

}  // namespace Kestrel::GameSaver
