/*
 * Checks the order in which the data directory is chosen: the explicit argument, the program's
 * choice, KESTREL_DATA_DIR, XDG_DATA_HOME, HOME and at last the working directory. The environment
 * and the program's choice are shared by the whole process, so the fixture clears both before each
 * test and restores them afterwards.
 */
#include "engine/platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Kestrel::Engine {
namespace {

// Sets the variables a case needs and puts the process back as it was.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"KESTREL_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
            // The value is copied into a string because later changes to the environment may
            // invalidate the pointer from getenv. An unset variable is kept as nullopt, apart from
            // an empty one.
            const char* value = std::getenv(name);
            _saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            ::unsetenv(name);
        }
        _savedChoice = DataDirectory::ProgramChoice();
        DataDirectory::SetProgramChoice(std::nullopt);
    }
    void TearDown() override {
        for (auto& [name, value] : _saved) {
            // A variable that did not exist is removed again, since an empty one would be a
            // different state.
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
        DataDirectory::SetProgramChoice(_savedChoice);
    }
    static void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
    std::optional<std::filesystem::path> _savedChoice;
};

TEST_F(DataDirectoryTest, EachSourceWinsOverTheOnesAfterIt) {
    // Weaker sources stay set while stronger ones are added, so each result shows a source winning
    // and not merely the others missing.
    Set("HOME", "/home/player");
    EXPECT_EQ(DataDirectory::Resolve(), "/home/player/.local/share/kestrel");
    Set("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(DataDirectory::Resolve(), "/xdg/data/kestrel");
    Set("KESTREL_DATA_DIR", "/kestrel/env");
    EXPECT_EQ(DataDirectory::Resolve(), "/kestrel/env");
    DataDirectory::SetProgramChoice("/from/option");
    EXPECT_EQ(DataDirectory::Resolve(), "/from/option");
    EXPECT_EQ(DataDirectory::Resolve(std::filesystem::path("/explicit")), "/explicit");
}

TEST_F(DataDirectoryTest, EmptyValuesAreSkipped) {
    Set("HOME", "/home/player");
    // A value that is set but empty counts as not given, so all three sources above HOME, and the
    // explicit argument, are passed over.
    Set("XDG_DATA_HOME", "");
    Set("KESTREL_DATA_DIR", "");
    DataDirectory::SetProgramChoice(std::filesystem::path());
    EXPECT_EQ(DataDirectory::Resolve(std::filesystem::path()), "/home/player/.local/share/kestrel");
}

TEST_F(DataDirectoryTest, ARelativeXdgDataHomeIsIgnored) {
    Set("HOME", "/home/player");
    Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(DataDirectory::Resolve(), "/home/player/.local/share/kestrel");
}

TEST_F(DataDirectoryTest, WithoutAnyHintTheWorkingDirectoryIsUsed) {
    EXPECT_EQ(DataDirectory::Resolve(), std::filesystem::current_path() / ".kestrel");
}

}  // namespace
}  // namespace Kestrel::Engine
