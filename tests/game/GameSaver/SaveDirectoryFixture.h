/*
 * Isolates tests that touch the save store by giving each its own directory and pointing
 * SavePlatform at it, together with build flags and an asset registry. The store and platform
 * settings are static, so SetUp and TearDown both clear the store, and an override in a derived
 * fixture has to call the base version.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"

namespace Kestrel::GameSaver::Testing {

// A fresh persistent data directory per test and a store that has never been
// used, as in a new process. Release build and no settings asset unless a
// test says otherwise.
class SaveDirectoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart. Names of parameterized tests contain slashes,
        // so this can be a nested path, which create_directories handles.
        _dataDirectory = std::filesystem::temp_directory_path() /
                         ("kestrel-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                          std::to_string(::getpid()));
        // A run that ended early may have left files under the same name.
        std::filesystem::remove_all(_dataDirectory);
        std::filesystem::create_directories(_dataDirectory);
        GameSaverBase::ForgetEverything();
        UseBuild(Engine::BuildFlags{});
    }

    void TearDown() override {
        GameSaverBase::ForgetEverything();
        // SavePlatform was given the address of _assets, so the defaults return before this
        // fixture is destroyed.
        SavePlatform::UseProgramDefaults();
        std::filesystem::remove_all(_dataDirectory);
    }

    void UseBuild(Engine::BuildFlags flags) { SavePlatform::Use(_dataDirectory, flags, &_assets); }
    void UseDevelopmentBuild() { UseBuild(Engine::BuildFlags{true, false}); }

    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }
    std::filesystem::path SavesDirectory() const { return _dataDirectory / "Prog"; }
    std::filesystem::path SaveFile() const { return SavesDirectory() / "SData.json"; }
    Engine::AssetRegistry& Assets() { return _assets; }

    // A missing file gives an empty string, just like an empty one.
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the bytes
        // can be read back at once.
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path _dataDirectory;
    Engine::AssetRegistry _assets;
};

}  // namespace Kestrel::GameSaver::Testing
