// The buttons a headless run may tap are those of the content the game
// reads, found by following content paths from the files the game names.

#include "game/app/ContentButtons.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

using Json = nlohmann::ordered_json;
using Testing::TempDirectory;
const std::filesystem::path kContent = std::filesystem::path(KESTREL_SOURCE_DIR) / "content";

// Every named node with a Button in a file, as a plain recursive walk finds
// them (the shipped files nest a few levels, so recursion is safe here).
void CollectButtons(const Json& value, std::set<std::string>& names) {
    if (value.is_object() && value.contains("name") && value["name"].is_string() && value.contains("components"))
        for (const Json& component : value["components"])
            if (component.is_object() && component.value("type", "") == "Button") names.insert(value["name"]);
    if (value.is_structured())
        for (const Json& member : value) CollectButtons(member, names);
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Every button of every shipped scene and template is known: the shipped
// content uses each of its files, so following paths misses none of them
// (a button added to the canvas is known without being listed anywhere).
TEST(ContentButtonsTest, EveryButtonOfTheShippedContentIsKnown) {
    std::set<std::string> everywhere;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent / folder))
            if (entry.path().extension() == ".json")
                CollectButtons(Json::parse(TempDirectory::Read(entry.path())), everywhere);
    EXPECT_TRUE(everywhere.contains("RestartButton"));
    EXPECT_TRUE(everywhere.contains("SkipButton"));
    EXPECT_EQ(ContentButtons::Names(kContent.string()), everywhere);
}

// Files the game never reads are never opened: a FIFO would block, a
// 50,000-deep file crashed a recursive walk, and the buttons they name are
// not buttons of the game.
TEST(ContentButtonsTest, FilesTheGameDoesNotUseAreNeverRead) {
    TempDirectory folder;
    const auto content = folder / "content";
    std::filesystem::copy(kContent, content, std::filesystem::copy_options::recursive);
    std::string deep = R"({"format": 1, "template": )";
    for (int i = 0; i < 50000; ++i) deep += R"({"name": "Deep", "components": [{"type": "Button"}], "children": [)";
    for (int i = 0; i < 50000; ++i) deep += "]}";
    Write(content / "templates" / "unused" / "deep.json", deep + "}");
    ASSERT_EQ(::mkfifo((content / "templates" / "unused" / "fifo.json").c_str(), 0600), 0);
    Write(content / "templates" / "ui" / "ghost.json",
          R"({"format": 1, "template": {"name": "Ghost", "components": [{"type": "Button"}]}})");
    Write(content / "scenes" / "unused.json",
          R"({"format": 1, "nodes": [{"name": "Phantom", "components": [{"type": "Button"}]}]})");

    EXPECT_EQ(ContentButtons::Names(content.string()), ContentButtons::Names(kContent.string()));
}

// Paths are followed through scenes, data assets and templates, each file
// once however often it is named (two files naming each other end); a copy
// of a template whose root is a button is a button under its own name; what
// cannot be read (missing, a FIFO, outside the folder, not JSON) names none.
TEST(ContentButtonsTest, PathsAreFollowedThroughAssetsAndTemplatesOnceEach) {
    TempDirectory content;
    Write(content / "scenes" / "game.json", R"({"format": 1, "nodes": [
        {"name": "Manager", "components": [{"type": "LevelManager", "fields": {"levels": "assets/windows.json"}}]},
        {"name": "Elsewhere", "components": [{"type": "Holder", "fields": {
            "list": ["templates/missing.json", "templates/../outside.json", "sounds/hit.wav", "templates/fifo.json",
                     "templates/broken.json"]}}]}]})");
    Write(content / "assets" / "windows.json",
          R"({"format": 1, "asset": "WindowData", "fields": {"windowPrefab": "templates/window.json"}})");
    Write(content / "templates" / "window.json", R"({"format": 1, "template": {"name": "Window", "components": [],
        "children": [{"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Button"}],
                      "children": [{"name": "Back", "components": [{"type": "Holder",
                                                                     "fields": {"data": "assets/windows.json"}}]}]},
                     {"name": "Reset", "components": [{"type": "ResetButton"}]}]}})");
    Write(content / "templates" / "button.json",
          R"({"format": 1, "template": {"name": "Plain", "components": [{"type": "Button"}]}})");
    Write(content / "scenes" / "tutorial.json", R"({"format": 1, "nodes": [
        {"template": "templates/button.json", "name": "Renamed"},
        {"template": "templates/window.json", "name": "NotAButton"}]})");
    Write(content / "scenes" / "level-base.json", R"({"format": 1, "nodes": [{"template": "templates/button.json"}]})");
    Write(content / "templates" / "broken.json", R"({"format": 1, "template": {"name": "Broken", "components":
        [{"type": "Button"}]}, "template": 2})");
    ASSERT_EQ(::mkfifo((content / "templates" / "fifo.json").c_str(), 0600), 0);
    Write(content / "outside.json", R"({"format": 1, "template": {"name": "Out", "components": [{"type": "Button"}]}})");

    EXPECT_EQ(ContentButtons::Names(content.Path().string()),
              (std::set<std::string>{"Close", "Plain", "Renamed"}));
}

}  // namespace
}  // namespace Kestrel
