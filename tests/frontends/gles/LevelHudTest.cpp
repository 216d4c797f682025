#include "frontends/gles/LevelHud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace Kestrel::Frontends {
namespace {

// Touching edges count as inside: in an outer width of 540 from x = 0, an inner width of 100
// passes at x = 440 and fails at 441.
bool Inside(const OverlayRect& inner, const OverlayRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The safe part of a picture: a desktop window is all safe; phones keep
// notches, bars and rounded corners out.
struct SafeCase {
    const char* name;
    OverlayRect safe;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SafeCase. Failures then show the case's name.
void PrintTo(const SafeCase& c, std::ostream* out) { *out << c.name; }

// The hint button is drawn round, as the shipped theme draws it.
struct RoundButtons : Theme {
    RoundButtons() { sprites.push_back({std::string(kRoundButton), "", 0.5f, 0}); }
};

class LevelHudSafeAreaTest : public ::testing::TestWithParam<SafeCase> {};

TEST_P(LevelHudSafeAreaTest, TheHintButtonAndTheBannerStayInsideTheSafeArea) {
    const SafeCase& c = GetParam();
    LevelHud hud;
    const RoundButtons theme;
    hud.Layout(c.safe);
    EXPECT_TRUE(Inside(hud.HintButtonArea(), c.safe));
    EXPECT_TRUE(Inside(hud.BannerArea(), c.safe));
    // The round button answers a tap on it, not one beside it or in its square's corner.
    const OverlayRect& hint = hud.HintButtonArea();
    EXPECT_TRUE(hud.IsOnHintButton(hint.x + hint.width / 2, hint.y + hint.height / 2, theme));
    EXPECT_FALSE(hud.IsOnHintButton(hint.x + 1, hint.y + 1, theme)) << "the corner of its square";
    EXPECT_FALSE(hud.IsOnHintButton(hint.x - hint.width / 2, hint.y + hint.height / 2, theme));
    // Clear of the interface's skip button in the top right corner, a share of the shorter side large.
    const float unit = std::min(c.safe.width, c.safe.height) * LevelHud::kButtonShare;
    EXPECT_LT(hint.y + hint.height, c.safe.y + c.safe.height - unit);
}

// The rectangles are x, y, width and height: the last one ends at 132 + 1956 = 2088 across and 63
// + 1017 = 1080 up. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Pictures, LevelHudSafeAreaTest,
                         ::testing::Values(SafeCase{"Window", {0, 0, 540, 960}},
                                           SafeCase{"NotchedPhone", {0, 102, 1080, 1986}},
                                           SafeCase{"LandscapeWithSideInsets", {132, 63, 1956, 1017}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap hits the button in the shape the theme draws it: on the window and on the page alike.
TEST(LevelHudTest, TheHintButtonAnswersInsideTheShapeTheThemeDrawsIt) {
    LevelHud hud;
    hud.Layout(540, 960);
    const OverlayRect& hint = hud.HintButtonArea();
    const float cx = hint.x + hint.width / 2, cy = hint.y + hint.height / 2, r = hint.width / 2;
    const RoundButtons round;
    struct Tap {
        float x, y;
        bool hits;
    };
    for (const Tap& tap : {Tap{cx, cy, true}, Tap{cx + r * 0.95f, cy, true}, Tap{cx, cy - r * 0.95f, true},
                           Tap{cx + r * 0.68f, cy + r * 0.68f, true}, Tap{cx + r * 0.8f, cy + r * 0.8f, false},
                           Tap{cx + r * 1.05f, cy, false}})
        EXPECT_EQ(hud.IsOnHintButton(tap.x, tap.y, round), tap.hits) << tap.x - cx << ", " << tap.y - cy;
    // A theme of square buttons answers in their corners.
    EXPECT_TRUE(hud.IsOnHintButton(hint.x + 1, hint.y + 1, Theme{}));
}

TEST(LevelHudTest, TheWholePictureLaysOutAsItsSafeArea) {
    LevelHud whole, safe;
    whole.Layout(540, 960);
    safe.Layout(OverlayRect{0, 0, 540, 960});
    EXPECT_FLOAT_EQ(whole.HintButtonArea().x, safe.HintButtonArea().x);
    EXPECT_FLOAT_EQ(whole.HintButtonArea().y, safe.HintButtonArea().y);
}

}  // namespace
}  // namespace Kestrel::Frontends
