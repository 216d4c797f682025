#pragma once

// LevelManager: which level is played, attempts, the tutorial and the level sequence.

#include <optional>

#include "engine/data/TypeDescription.h"
#include "game/LevelManagement/LevelManagerBase.h"
#include "game/levels/SequenceGenerator.h"

namespace Kestrel {

struct SaveGame;

// Decides which level is played: a new player goes to the tutorial, a
// returning one resumes the saved level; a finished level advances along the
// level sequence. Progress lives in the save record, written after every
// change; the completed-level count and the attempt counter are also kept
// for the whole process.
class LevelManager : public LevelManagement::LevelManagerBase {
public:
    static int CurrentConfigLevel() { return s_currentConfigLevel; }
    static void SetCurrentConfigLevel(int value) { s_currentConfigLevel = value; }
    static int Attempts() { return s_attempts; }
    static void SetAttempts(int value) { s_attempts = value; }

    int SequenceCycles() const { return sequenceCycles; }
    void SetSequenceCycles(int cycles) { sequenceCycles = cycles; }
    // The real time the last level start was reported at.
    float StartTime() const { return startTime; }

    // Finish the current level and load the next one in the sequence.
    void LoadNext() override;
    // Count a failed attempt and load the current level again.
    void ReloadCurrentLevel();
    // The level at the previous sequence position (the first at the start).
    void LoadPrev();
    void SetLevelStarted();
    // Editor command: rebuild the sequence.
    void Test();

    void SetLevelFinished() override;
    void SetFailedLevel() override;

    static void Describe(Engine::TypeDescription<LevelManager>& type);

protected:
    void OnFirstFrame() override;
    void BeforeLoadLevel() override {}
    void LevelLoaded() override;

    static SaveGame& Record();
    static void WriteRecord();

private:
    // Sends a new player to the tutorial; answers whether the saved level can be resumed.
    bool CheckSaves();
    // The resumed start: one more attempt, then the saved level.
    void Initialize();
    bool RestoreLevelIndex();
    void ResetSaves();
    SequenceGenerator& GetSequenceGenerator();
    SequenceGenerator MakeSequenceGenerator();
    std::string LevelNameAt(int levelIndex);

    static int s_currentConfigLevel;
    static int s_attempts;

    int sequenceCycles = 20;
    std::optional<SequenceGenerator> _sequenceGenerator;
    float startTime = 0;
};

}  // namespace Kestrel
