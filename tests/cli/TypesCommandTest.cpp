/*
 * Runs `kestrel types` as a separate process and checks the listing for one named type, for the
 * whole registry and for an unknown name.
 */
#include <gtest/gtest.h>

#include <string>

#include "KestrelProcess.h"

namespace Kestrel::Testing {
namespace {

TEST(TypesCommandTest, ATypeIsListedWithItsFieldsAndTheReadOnlyOnesMarked) {
    auto result = KestrelProcess::Run("types FenceTile");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("FenceTile (component)\n"), std::string::npos) << result.out;
    // The two leading spaces and the line end are part of the match, so the marker has to close
    // the field's own indented line.
    EXPECT_NE(result.out.find("  WallPosition  (read-only)\n"), std::string::npos) << result.out;
}

TEST(TypesCommandTest, EveryTypeIsListedWithoutAName) {
    auto result = KestrelProcess::Run("types");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Each entry is searched for separately, so the order of the listing does not matter, but its
    // kind in brackets does.
    for (const char* type : {"WindowsController (component)", "WindowData (data asset)", "ChangeScaleTween (component)",
                             "RectTransform (component)", "FPSCounter (component)", "MeshRenderer (component)",
                             "Material (data asset)", "AudioSource (component)", "GameSaverSettings (data asset)"})
        EXPECT_NE(result.out.find(type), std::string::npos) << type;
}

TEST(TypesCommandTest, AnUnknownTypeIsRefused) {
    auto result = KestrelProcess::Run("types Nope");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "kestrel types: no type is named 'Nope'\n");
}

}  // namespace
}  // namespace Kestrel::Testing
