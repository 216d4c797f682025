// A broken level file and a broken scene file name their places the same
// way: "FILE: PLACE: REASON", PLACE a JSON pointer or a line and column.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "game/board/LevelFileReader.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

// Parse works on the text it is given, so the path is just a label for the message. An accepted
// level gives a text that no case expects, so the comparison fails and shows it.
std::string LevelRefusal(const std::string& text) {
    try {
        LevelFileReader::Parse(text, "levels/broken.json");
    } catch (const LevelFileError& error) {
        return error.what();
    }
    return "(accepted)";
}

// A scene's refusal goes to the log instead of being thrown, so the capture has to be running
// before the load. The lambda hands out the same text for whatever path is asked, and nothing is
// read from disk.
std::string SceneRefusal(const std::string& text) {
    Testing::TestLoop loop;
    Engine::ComponentTypeRegistry types;
    Engine::ContentLibrary library(loop.Loop(), types, [&text](const std::string&) -> std::optional<std::string> {
        return text;
    });
    library.AddScene("Broken", "scenes/broken.json");
    Engine::LogCapture log;
    if (loop.Loop().LoadSceneNow("Broken")) return "(accepted)";
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    return errors.empty() ? "(no message)" : errors.front();
}

TEST(LevelAndSceneFaultFormatTest, BothReadersNameThePlaceOfTheSameFaultAlike) {
    const struct {
        std::string text;
        std::string placeAndReason;
    } cases[] = {
        {"{\"format\": 1,\n \"rows\": 4,}",
         "line 2, column 12: bad JSON: syntax error while parsing object key - unexpected '}'; expected string "
         "literal"},
        {R"({"format": 1, "format": 1})", "/format: key given twice"},
        {R"({"format": 1, "holes": [[0, 1e400]]})", "/holes/0/1: the number 1e400 is too large"},
        {R"({"format": 1, "extra": {}})", "/extra: unknown key; the keys here are "},
        {std::string(LevelFileReader::kMaxFileBytes + 1, ' '),
         "too large (4194305 bytes); a data file has at most 4194304 bytes"},
    };
    for (const auto& c : cases) {
        const std::string level = LevelRefusal(c.text);
        const std::string scene = SceneRefusal(c.text);
        // Compares just the start of the message, so the list after "the keys here are " may
        // differ between the readers. substr stops at the end of a short message, which makes
        // "(accepted)" an ordinary mismatch.
        EXPECT_EQ(level.substr(0, std::string("levels/broken.json: ").size() + c.placeAndReason.size()),
                  "levels/broken.json: " + c.placeAndReason);
        EXPECT_EQ(scene.substr(0, std::string("Cannot load scenes/broken.json: ").size() + c.placeAndReason.size()),
                  "Cannot load scenes/broken.json: " + c.placeAndReason);
    }
}

}  // namespace
}  // namespace Kestrel
