#include "game/levels/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/FrameLoop.h"
#include "game/levels/GameSaver.h"
#include "game/levels/AnalyticsEvents.h"
#include "game/levels/SaveGame.h"

namespace Kestrel {

namespace {

constexpr const char* kTutorialScene = "Tutorial";

// Counters come from the save file; an edited one must not overflow.
int Increment(int value) { return value == std::numeric_limits<int>::max() ? value : value + 1; }

int WholeSeconds(double seconds) {
    if (!(seconds > 0)) return 0;
    return seconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
}

}  // namespace

int LevelManager::s_currentConfigLevel = 0;
int LevelManager::s_attempts = 0;

void LevelManager::Describe(Engine::TypeDescription<LevelManager>& type) {
    type.Inherits<LevelManagement::LevelManagerBase>();
    type.Field("sequenceCycles", &LevelManager::sequenceCycles);
    type.Operation("LoadNext", &LevelManager::LoadNext);
    type.Operation("ReloadCurrentLevel", &LevelManager::ReloadCurrentLevel);
    type.Operation("LoadPrev", &LevelManager::LoadPrev);
    type.Operation("Test", &LevelManager::Test);
}

SaveGame& LevelManager::Record() { return GameSaver::GameSaver::Save(); }

void LevelManager::WriteRecord() { GameSaver::GameSaver::SaveChanged(); }

void LevelManager::OnFirstFrame() {
    if (CheckSaves()) Initialize();
}

bool LevelManager::CheckSaves() {
    SaveGame& record = Record();
    if (record.Tutorial) {
        s_currentConfigLevel = record.DisplayLevel;
        s_attempts = record.Attempts;
        return true;
    }
    record.DisplayLevel = 0;
    record.Attempts = 1;
    record.LevelIndex = 0;
    record.Index = 0;
    record.CycleIndex = 0;
    WriteRecord();
    Loop().LoadScene(kTutorialScene);
    return false;
}

void LevelManager::Initialize() {
    SaveGame& record = Record();
    // A saved index outside the container loads the first level, and the
    // level start must name the level that loads.
    LevelManagement::LevelContainer* container = CurrentLevelContainer();
    if (container && (record.LevelIndex < 0 || record.LevelIndex >= container->Count())) record.LevelIndex = 0;
    const int levelIndex = record.LevelIndex;
    record.Attempts = Increment(record.Attempts);
    WriteRecord();
    LoadLevel(levelIndex);
}

void LevelManager::LevelLoaded() {
    SetLevelStarted();
    Record().LevelIndex = LevelIndex();
    WriteRecord();
}

// Looked up with the container's clamp: when the sequence has just been used
// up the record still says -1 while entry 0 loads, and the name reported must
// be that of a real entry.
std::string LevelManager::LevelNameAt(int levelIndex) {
    LevelManagement::LevelContainer* container = CurrentLevelContainer();
    const SceneField* scene = container ? container->GetLevelScene(levelIndex) : nullptr;
    return scene ? scene->SceneName() : std::string();
}

void LevelManager::SetLevelStarted() {
    startTime = static_cast<float>(Loop().Time().RealTimeSinceStartup());
    const SaveGame& record = Record();
    AnalyticsEvents::SendLevelStarted(Increment(record.DisplayLevel), record.Attempts, LevelNameAt(record.LevelIndex),
                                      record.CycleIndex, record.CycleIndex != 0);
}

void LevelManager::SetLevelFinished() {
    SaveGame& record = Record();
    const double now = Loop().Time().RealTimeSinceStartup();
    AnalyticsEvents::SendLevelFinished(Increment(record.DisplayLevel), record.Attempts,
                                       LevelNameAt(record.LevelIndex), record.CycleIndex,
                                       WholeSeconds(now - static_cast<double>(startTime)), record.CycleIndex != 0);
    s_currentConfigLevel = Increment(s_currentConfigLevel);
    record.Index = Increment(record.Index);
    record.DisplayLevel = s_currentConfigLevel;
    record.LevelIndex = GetSequenceGenerator().PickIndex(record.Index);
    WriteRecord();
}

void LevelManager::SetFailedLevel() {
    s_attempts = Increment(s_attempts);
    Record().Attempts = s_attempts;
    WriteRecord();
}

void LevelManager::ReloadCurrentLevel() {
    if (IsLoadPending()) return;
    SetFailedLevel();
    LoadLevel(CurrentLevelIndex());
}

// There is no position before the first: at the start it loads the first.
void LevelManager::LoadPrev() {
    const int index = Record().Index;
    LoadLevel(GetSequenceGenerator().PickIndex(index > 0 ? index - 1 : 0));
}

void LevelManager::LoadNext() {
    if (IsLoadPending()) return;
    SetLevelFinished();
    int level = GetSequenceGenerator().PickIndex(Record().Index);
    if (level < 0) {
        Record().Index = 0;
        WriteRecord();
        level = 0;
    }
    // The record is asked for again after a write: a listener of the write may
    // have replaced it.
    if (level != Record().LevelIndex && !RestoreLevelIndex()) ResetSaves();
    LoadLevel(level);
}

// Looks for the record's level inside one pass of the sequence; the last
// position of the pass is not examined.
bool LevelManager::RestoreLevelIndex() {
    SaveGame& record = Record();
    const std::vector<std::int32_t>& sequence = GetSequenceGenerator().Sequence();
    const long long levels = CurrentLevelContainer() ? CurrentLevelContainer()->Count() : 0;
    const long long cycle = record.CycleIndex >= sequenceCycles ? record.CycleIndex : 0;
    const long long start = levels * cycle;
    // A hand-edited CycleIndex, or no cycles at all, puts the pass past the
    // sequence's end: the bounds are ordered so that such a pass is empty.
    const long long length = static_cast<long long>(sequence.size());
    const long long end = std::clamp(levels * (cycle + 1) - 1, std::min(start, length), std::max(start, length));
    for (long long i = start; i < end; ++i) {
        if (sequence[static_cast<std::size_t>(i)] == record.LevelIndex) {
            record.Index = static_cast<int>(i);
            WriteRecord();
            return true;
        }
    }
    return false;
}

// Play starts the sequence again, marked as a later cycle.
void LevelManager::ResetSaves() {
    SaveGame& record = Record();
    record.Index = 0;
    record.CycleIndex = 1;
    const std::vector<std::int32_t>& sequence = GetSequenceGenerator().Sequence();
    const int levels = CurrentLevelContainer() ? CurrentLevelContainer()->Count() : 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(levels - 1, 0)); i < sequence.size(); ++i) {
        if (sequence[i] == record.LevelIndex) {
            record.Index = static_cast<int>(i);
            break;
        }
    }
    WriteRecord();
}

SequenceGenerator LevelManager::MakeSequenceGenerator() {
    SequenceGenerator generator(Record().Seed);
    LevelManagement::LevelContainer* container = CurrentLevelContainer();
    generator.GenerateSequence(sequenceCycles, container ? container->Count() : 0);
    return generator;
}

// Made once: the sequence stays fixed for the life of the manager.
SequenceGenerator& LevelManager::GetSequenceGenerator() {
    if (!_sequenceGenerator) _sequenceGenerator = MakeSequenceGenerator();
    return *_sequenceGenerator;
}

void LevelManager::Test() { _sequenceGenerator = MakeSequenceGenerator(); }

}  // namespace Kestrel
