/*
 * Checks loading scenes from a real folder on disk, by name and by build index, and the refusal of
 * paths that lead out of it or name something other than an ordinary data file. The fixture writes
 * a small tree under the system's temporary directory and deletes it afterwards. Each test puts a
 * library over the content subfolder, adds scenes to it, loads them through the frame loop and
 * reads refusals from the captured error log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "TestComponents.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/scene/Scene.h"
#include "support/TestLoop.h"

namespace Kestrel::DataTesting {
namespace {

namespace fs = std::filesystem;

class ContentFolderTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    ContentFolderTest() : root(fs::temp_directory_path() / ("kestrel-content-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "content" / "scenes");
        Write("content/scenes/one.json", R"({"format": 1, "nodes": [{"name": "One"}]})");
        Write("content/scenes/two.json", R"({"format": 1, "nodes": [{"name": "Two", "components": [
            {"type": "Everything", "fields": {"palette": "../outside.json"}}]}]})");
        // This file exists beside the content folder, so "../outside.json" is refused for where it
        // lies and not for being missing.
        Write("outside.json", R"({"format": 1, "asset": "Palette"})");
        RegisterTestComponents(types);
    }
    ~ContentFolderTest() override { fs::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the text is written before the
    // caller goes on. The stream creates no folders; they must exist already.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    fs::path root;
    Testing::TestLoop loop;
    Engine::ComponentTypeRegistry types;
};

TEST_F(ContentFolderTest, ScenesLoadFromTheFolderByNameAndBuildIndexAndNothingOutsideIt) {
    Engine::ContentLibrary library(loop.Loop(), types, (root / "content").string());
    EXPECT_EQ(library.AddScene("One", "scenes/one.json"), 0);
    EXPECT_EQ(library.AddScene("Two", "scenes/two.json"), 1);

    loop.Loop().LoadScene(0);
    loop.Frames(1);
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "One");
    EXPECT_NE(loop.Scene().Find("One"), nullptr);

    Engine::LogCapture log;
    EXPECT_FALSE(loop.Loop().LoadSceneNow("Two"));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).front(),
              "Cannot load scenes/two.json: /nodes/0/components/0/fields/palette: path \"../outside.json\" is not "
              "inside the content folder");
    EXPECT_EQ(library.LoadAsset("../outside.json"), nullptr);
    EXPECT_EQ(library.LoadAsset("/etc/passwd"), nullptr);
    // The failed load of "Two" leaves the scene loaded before it active.
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "One");
}

TEST_F(ContentFolderTest, FilesThatAreNotContentAreRefusedWithTheReasonWithoutBeingRead) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a library that opened
    // it before checking its type would hang here.
    ASSERT_EQ(::mkfifo((root / "content/scenes/fifo.json").c_str(), 0600), 0);
    fs::create_directories(root / "content/scenes/folder.json");
    Write("content/scenes/big.json", R"({"format": 1, "nodes": []})");
    // 64 * 1024 * 1024 is the 67108864 bytes named in the expected message, well above the limit
    // of 4194304.
    fs::resize_file(root / "content/scenes/big.json", 64 * 1024 * 1024);  // sparse: costs no disk
    Engine::ContentLibrary library(loop.Loop(), types, (root / "content").string());
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"scenes/fifo.json", "Cannot load scenes/fifo.json: not a regular file"},
        {"scenes/folder.json", "Cannot load scenes/folder.json: not a regular file"},
        {"scenes/big.json", "Cannot load scenes/big.json: too large (67108864 bytes); a data file has at most "
                            "4194304 bytes"},
    };
    for (const auto& c : cases) {
        library.AddScene(c.path, c.path);
        Engine::LogCapture log;
        EXPECT_FALSE(loop.Loop().LoadSceneNow(c.path));
        ASSERT_FALSE(log.Messages(Engine::LogLevel::Error).empty()) << c.path;
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error).front(), c.message);
    }
}

}  // namespace
}  // namespace Kestrel::DataTesting
