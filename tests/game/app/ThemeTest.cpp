// The game's look: the shipped theme gives every field, the scene's canvas
// paints its buttons in the theme's button colour, a faulty theme stops the
// game at start, and sprites are drawn as their entries say.

#include "game/app/Theme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/platform/DataDirectory.h"
#include "game/GameSaver/GameSaverBase.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/Game.h"
#include "game/app/GameTypes.h"
#include "support/TempDirectory.h"

namespace Kestrel {
namespace {

// The content as shipped; tests that change a theme write to a copy of it.
const std::filesystem::path kContent = std::filesystem::path(KESTREL_SOURCE_DIR) / "content";

// A file that cannot be opened needs no check of its own: parse finds no input and throws, which
// fails the test.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// Looks at one level of the object only, so nested structs such as scene and interface need a call
// of their own. A failed ASSERT_TRUE leaves this function but not the test that called it.
void ExpectEveryField(const nlohmann::json& written, const Engine::FieldList& fields, const std::string& where) {
    ASSERT_TRUE(written.is_object()) << where;
    for (const auto& field : fields.Fields())
        EXPECT_TRUE(written.contains(field.name)) << where << " leaves out " << field.name;
}

// A field left out would fall back to a plain default (a clear colour, an empty text) and show as a fault.
TEST(ThemeTest, TheShippedThemeGivesEveryField) {
    Engine::ComponentTypeRegistry registry;
    // The names to look for come from the registered type itself, so a field added to Theme's
    // description is demanded of the file without any change here.
    RegisterGameTypes(registry);
    const Engine::DescribedType* theme = registry.Find("Theme");
    ASSERT_NE(theme, nullptr);
    const nlohmann::json file = ReadJson(kContent / Theme::kPath);
    ASSERT_EQ(file.value("asset", ""), "Theme");
    const nlohmann::json& fields = file["fields"];
    ExpectEveryField(fields, theme->fields, "the theme");
    ExpectEveryField(fields["scene"], Engine::StructFields<SceneLook>(), "scene");
    ExpectEveryField(fields["interface"], Engine::StructFields<InterfaceLook>(), "interface");
    for (std::string_view sprite : {Theme::kRoundButton, Theme::kRestartIcon, Theme::kSkipIcon, Theme::kHintIcon,
                                    Theme::kBanner}) {
        bool listed = false;
        for (const auto& entry : fields["sprites"]) listed = listed || entry.value("name", "") == sprite;
        EXPECT_TRUE(listed) << "the front-ends draw " << sprite << " but the theme does not say how";
    }
}

// The canvas template is scene data, drawn by the engine's interface: its
// round buttons cannot read the theme, so they repeat its button colour and
// this test keeps the two alike.
TEST(ThemeTest, EveryRoundButtonOfTheInterfaceTemplatesIsInTheThemesButtonColour) {
    // Held by value, because the document it is taken from is a temporary that ends with this
    // statement.
    const nlohmann::json button = ReadJson(kContent / Theme::kPath)["fields"]["interface"]["button"];
    int buttons = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent / "templates" / "ui")) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json file = ReadJson(entry.path());
        // Walks the whole tree with a stack of pointers, since an Image may sit at any depth. The
        // pointers stay valid because the document is const and outlives the walk.
        std::vector<const nlohmann::json*> pending{&file};
        while (!pending.empty()) {
            // Refers to the JSON value and not to the stack's slot, so it outlasts the pop below.
            const nlohmann::json& value = *pending.back();
            pending.pop_back();
            // The order of the conditions matters: value() throws on anything but an object, and
            // operator[] on a const object needs the key to exist.
            if (value.is_object() && value.value("type", "") == "Image" && value.contains("fields") &&
                value["fields"].value("sprite", "") == Theme::kRoundButton) {
                ++buttons;
                EXPECT_EQ(value["fields"]["color"], button) << entry.path().filename();
            }
            // Only objects and arrays may be iterated here. A number or a text yields itself as
            // its one element and would be pushed again without end.
            if (value.is_structured())
                for (const auto& child : value) pending.push_back(&child);
        }
    }
    // Without a lower bound the test would pass even if the walk found no button at all.
    EXPECT_GE(buttons, 2) << "the restart and skip buttons";
}

class ThemeOfTheGameTest : public ::testing::Test {
protected:
    // The data directory is redirected before a Game exists, so whatever the game saves lands in a
    // temporary folder and not among the player's own files.
    ThemeOfTheGameTest() {
        Engine::DataDirectory::SetProgramChoice(data.Path());
        std::filesystem::copy(kContent, content.Path(), std::filesystem::copy_options::recursive);
    }
    // The game goes first, while the data directory and the save state it uses are still in place.
    // The other calls reset state that belongs to the whole program and would otherwise carry over
    // into the next test. The temporary folders are removed after this body, as members.
    ~ThemeOfTheGameTest() override {
        game.reset();
        GameSaver::GameSaverBase::ForgetEverything();
        GameSaver::SavePlatform::UseProgramDefaults();
        Engine::DataDirectory::SetProgramChoice(std::nullopt);
    }
    // Replaces the whole file. The stream closes at the end of the statement, so the text is
    // complete before a Game reads it.
    void WriteTheme(const std::string& text) { std::ofstream(content.Path() / Theme::kPath) << text; }

    Testing::TempDirectory data;
    Testing::TempDirectory content;
    std::unique_ptr<Game> game;
};

TEST_F(ThemeOfTheGameTest, TheGameHandsItsFrontEndTheThemeOfItsContent) {
    nlohmann::json theme = ReadJson(kContent / Theme::kPath);
    // Values set here show that the game reads the theme of the content folder it was given and
    // not the shipped one.
    theme["fields"]["levelComplete"] = "Well done";
    theme["fields"]["scene"]["skyTop"] = {0.25, 0.5, 0.75, 1};
    WriteTheme(theme.dump());
    game = std::make_unique<Game>(content.Path().string());
    ASSERT_EQ(game->Start(), "");
    EXPECT_EQ(game->Look().levelComplete, "Well done");
    EXPECT_FLOAT_EQ(game->Look().scene.skyTop.b, 0.75f);
    // This entry was left as shipped, so the rest of the file must arrive along with the two
    // changes.
    EXPECT_EQ(game->Look().Sprite(Theme::kSkipIcon).glyph, "\u25B6\u2759");
}

struct FaultCase {
    const char* name;
    const char* text;
    const char* answer;  // of Start()
    const char* told;    // in the log beside the file's path, or nothing
};

// Takes the content copy, the data directory and the clean-up from the other fixture and adds only
// the parameter.
class FaultyThemeTest : public ThemeOfTheGameTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyThemeTest, StopsTheGameAtStartNamingTheFileThePlaceAndTheFault) {
    const FaultCase& c = GetParam();
    WriteTheme(c.text);
    // Starts listening before the game is made, so that nothing logged on the way to the failed
    // start is missed.
    Engine::LogCapture log;
    game = std::make_unique<Game>(content.Path().string());
    // The start names the theme; the reader's reason may follow it.
    EXPECT_THAT(game->Start(), ::testing::StartsWith(c.answer));
    if (!c.told) return;
    bool told = false;
    // Path and fault must be in the same message; two messages with one each do not count.
    for (const std::string& message : log.Messages(Engine::LogLevel::Error))
        told = told || (message.find("assets/theme.json") != std::string::npos &&
                        message.find(c.told) != std::string::npos);
    EXPECT_TRUE(told) << testing::PrintToString(log.Messages(Engine::LogLevel::Error));
}

constexpr const char* kUnreadable = "the theme assets/theme.json cannot be read";

// The cases fail at different points: an unknown field, a colour with too few numbers, JSON that
// is cut off, and a sound asset of another type. The last one can be read, so it has its own
// answer and expects nothing of the log. GoogleTest builds test names from the case names, which
// must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyThemeTest,
    ::testing::Values(
        FaultCase{"UnknownField", R"({"format": 1, "asset": "Theme", "fields": {"sky": [1, 1, 1, 1]}})", kUnreadable,
                  "/fields/sky"},
        FaultCase{"ColourOfThreeNumbers", R"({"format": 1, "asset": "Theme", "fields": {"scene": {"haze": [1, 1, 1]}}})",
                  kUnreadable, "/fields/scene/haze"},
        FaultCase{"BrokenJson", R"({"format": 1, "asset": "Theme", "fields": {)", kUnreadable, "line 1"},
        FaultCase{"AnotherAsset", R"({"format": 1, "asset": "BoolEvent", "fields": {}})",
                  "the theme assets/theme.json is not a Theme asset", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The size and scale at which a sprite is drawn, with the corner radius expected for it.
struct SpriteCase {
    const char* name;
    const char* sprite;
    float width, height, scale;
    float radius;
};

class ThemeSpriteTest : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(ThemeSpriteTest, CornersAreTheEntrysShareOfTheShorterSideUpToItsLimit) {
    Theme theme;
    // The two numbers are the corner's share of the shorter side and its limit. A limit of 0 means
    // no limit: "round" at 100 by 60 gets half of 60, which is 30.
    theme.sprites = {{"round", "", 0.5f, 0}, {"panel", "", 0.25f, 36}, {"icon", "\u21BB", 0, 0}};
    // Serves names that are not in the list: an eighth of the shorter side, so 80 by 160 gives 10.
    theme.otherSprites.cornerShare = 0.125f;
    const SpriteCase& c = GetParam();
    EXPECT_FLOAT_EQ(theme.CornerRadius(c.sprite, c.width, c.height, c.scale), c.radius);
}

// A quarter of 80 is 20, below the panel's limit of 36; a quarter of 800 is 200 and is cut to 36.
// The scale applies to the limit, so at 0.5 the same panel gets 18. An empty name is not treated
// as an unlisted one: its corners stay square.
INSTANTIATE_TEST_SUITE_P(Sprites, ThemeSpriteTest,
                         ::testing::Values(SpriteCase{"Round", "round", 100, 60, 1, 30},
                                           SpriteCase{"SmallPanel", "panel", 400, 80, 1, 20},
                                           SpriteCase{"LargePanelKeepsItsLimit", "panel", 900, 800, 1, 36},
                                           SpriteCase{"LimitInScreenPixels", "panel", 900, 800, 0.5f, 18},
                                           SpriteCase{"NotListed", "mystery", 80, 160, 1, 10},
                                           SpriteCase{"PlainRectangle", "", 80, 160, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThemeTest, AGlyphSpriteIsDrawnAsItsGlyphAndOthersAsRectangles) {
    Theme theme;
    theme.sprites = {{"icon", "\u21BB", 0, 0}};
    EXPECT_EQ(theme.Sprite("icon").glyph, "\u21BB");
    // An unlisted name and an empty one both give an entry without a glyph, which is how a
    // rectangle is told from a glyph sprite.
    EXPECT_EQ(theme.Sprite("other").glyph, "");
    EXPECT_EQ(theme.Sprite("").glyph, "");
}

}  // namespace
}  // namespace Kestrel
