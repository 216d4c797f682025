#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"
#include "game/levels/GameSaver.h"
#include "game/GameSaver/SaveDirectoryFixture.h"
#include "game/LevelManagement/FixtureLevels.h"
#include "game/levels/AnalyticsSandbox.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SaveGame.h"
#include "game/levels/SequenceGenerator.h"
#include "support/TestLoop.h"

namespace Kestrel::Testing {

// A new process of the game: a fresh save directory (plain files), fresh
// process-wide counters, five level scenes and a tutorial scene, and the
// shared analytics service writing into its own directory. The manager
// lives beside the scenes it loads, as the boot scene's would.
class LevelManagerFixture : public GameSaver::Testing::SaveDirectoryFixture {
protected:
    static constexpr int kLevels = 5;

    void SetUp() override {
        SaveDirectoryFixture::SetUp();
        UseDevelopmentBuild();
        ResetProcessCounters();
        AddFixtureScenes(loop.Loop(), {"Boot", "Tutorial", "Level 1", "Level 2", "Level 3", "Level 4", "Level 5"});
        loop.Loop().LoadSceneNow("Boot");
        container = AddFixtureContainer(loop.Loop(), "Levels/Main",
                                        {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"});
    }

    void TearDown() override {
        ResetProcessCounters();
        SaveDirectoryFixture::TearDown();
    }

    static void ResetProcessCounters() {
        LevelManager::SetCurrentConfigLevel(0);
        LevelManager::SetAttempts(0);
        LevelManager::SetLevelIndex(0);
    }

    static SaveGame& Record() { return GameSaver::GameSaver::Save(); }

    // What the save file holds now.
    SaveGame Stored() const {
        return nlohmann::ordered_json::parse(ReadBytes(SaveFile())).get<SaveGame>();
    }

    // A player who finished the tutorial long ago.
    static void ReturningPlayer(int displayLevel, int attempts, int index, int levelIndex, int cycleIndex = 0) {
        SaveGame& record = Record();
        record = SaveGame{displayLevel, attempts, true, index, levelIndex, cycleIndex, 123};
        GameSaver::GameSaver::SaveChanged();
    }

    template <class Manager = LevelManager>
    Manager* AddManager() {
        auto* node = loop.Loop().PersistentScene().CreateNode("Level manager");
        auto* manager = node->AddComponent<Manager>();
        manager->SetLevels(container);
        manager->onLevelChanged.Subscribe([this] { ++levelChanges; });
        return manager;
    }

    // The first frame runs the start-up; the scene it asks for appears at the next.
    LevelManager* StartGame() {
        LevelManager* manager = AddManager();
        loop.Frames(2);
        return manager;
    }

    std::string ActiveScene() {
        loop.Frames(1);
        return loop.Loop().ActiveSceneName();
    }

    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        for (auto& line : analytics.WrittenLines()) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    static std::vector<std::int32_t> Sequence(int cycles = 20) {
        return SequenceGenerator(123).GenerateSequence(cycles, kLevels).Sequence();
    }

    TestLoop loop;
    LevelManagement::LevelContainer* container = nullptr;
    AnalyticsSandbox analytics{"level-manager"};
    int levelChanges = 0;
};

}  // namespace Kestrel::Testing
