#include "frontends/gles/LevelHud.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Kestrel::Frontends {
namespace {

// The buttons are drawn round, as the shipped theme draws them.
struct RoundButtons : Theme {
    RoundButtons() { sprites.push_back({std::string(kRoundButton), "", 0.5f, 0}); }
};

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
void PrintTo(const SafeCase& c, std::ostream* out) { *out << c.name; }

class LevelHudSafeAreaTest : public ::testing::TestWithParam<SafeCase> {};

TEST_P(LevelHudSafeAreaTest, TheLabelAndEveryButtonStayInsideTheSafeArea) {
    const SafeCase& c = GetParam();
    LevelHud hud;
    const RoundButtons theme;
    hud.Layout(c.safe);
    for (HudButton button : {HudButton::Restart, HudButton::Skip, HudButton::Hint})
        EXPECT_TRUE(Inside(hud.ButtonArea(button), c.safe)) << static_cast<int>(button);
    EXPECT_TRUE(Inside(hud.LabelArea(), c.safe));
    EXPECT_TRUE(Inside(hud.BannerArea(), c.safe));
    // The hint button sits under the skip button, and a tap finds each button.
    const OverlayRect& hint = hud.ButtonArea(HudButton::Hint);
    const OverlayRect& skip = hud.ButtonArea(HudButton::Skip);
    EXPECT_LT(hint.y + hint.height, skip.y);
    EXPECT_EQ(hud.ButtonAt(hint.x + hint.width / 2, hint.y + hint.height / 2, theme, false), HudButton::Hint);
    EXPECT_EQ(hud.ButtonAt(skip.x + skip.width / 2, skip.y + skip.height / 2, theme, false), std::nullopt)
        << "without level controls only the hint button answers";
    EXPECT_EQ(hud.ButtonAt(skip.x + skip.width / 2, skip.y + skip.height / 2, theme, true), HudButton::Skip);
}

INSTANTIATE_TEST_SUITE_P(Pictures, LevelHudSafeAreaTest,
                         ::testing::Values(SafeCase{"Window", {0, 0, 540, 960}},
                                           SafeCase{"NotchedPhone", {0, 102, 1080, 1986}},
                                           SafeCase{"LandscapeWithSideInsets", {132, 63, 1956, 1017}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap hits a button in the shape it is drawn: on the window and on the page alike.
TEST(LevelHudTest, AButtonAnswersInsideItsRoundShapeAndNotInTheCornersOfItsSquare) {
    LevelHud hud;
    hud.Layout(540, 960);
    const OverlayRect& hint = hud.ButtonArea(HudButton::Hint);
    const float cx = hint.x + hint.width / 2, cy = hint.y + hint.height / 2, r = hint.width / 2;
    const RoundButtons round;
    struct Tap {
        float x, y;
        bool hits;
    };
    for (const Tap& tap : {Tap{cx, cy, true}, Tap{cx + r * 0.95f, cy, true}, Tap{cx, cy - r * 0.95f, true},
                           Tap{cx + r * 0.68f, cy + r * 0.68f, true}, Tap{cx + r * 0.8f, cy + r * 0.8f, false},
                           Tap{hint.x + 1, hint.y + 1, false}, Tap{cx + r * 1.05f, cy, false}})
        EXPECT_EQ(hud.ButtonAt(tap.x, tap.y, round, false) == HudButton::Hint, tap.hits)
            << tap.x - cx << ", " << tap.y - cy;
    // Square buttons answer in their corners.
    EXPECT_EQ(hud.ButtonAt(hint.x + 1, hint.y + 1, Theme{}, false), HudButton::Hint);
}

TEST(LevelHudTest, TheWholePictureLaysOutAsItsSafeArea) {
    LevelHud whole, safe;
    whole.Layout(540, 960);
    safe.Layout(OverlayRect{0, 0, 540, 960});
    for (HudButton button : {HudButton::Restart, HudButton::Skip, HudButton::Hint}) {
        EXPECT_FLOAT_EQ(whole.ButtonArea(button).x, safe.ButtonArea(button).x);
        EXPECT_FLOAT_EQ(whole.ButtonArea(button).y, safe.ButtonArea(button).y);
    }
}

}  // namespace
}  // namespace Kestrel::Frontends
