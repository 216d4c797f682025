// Sound clips are content like any asset: loaded by path, shared, and
// refused with the place of the fault.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

TEST(ClipLoadingTest, TheGamesSoundsAreShortMonoClipsNamedByTheirFile) {
    Testing::TestLoop test;
    ComponentTypeRegistry types;
    // Reads the real content folder of the source tree, so a sound that is absent or has been
    // changed to stereo fails here.
    ContentLibrary library(test.Loop(), types, std::string(KESTREL_SOURCE_DIR) + "/content");
    for (const char* name : {"start-whoosh", "hit-1", "hit-2", "hit-3", "truck-enter", "end-level", "ambient-loop"}) {
        auto* clip = library.LoadAsset<AudioClip>(std::string("sounds/") + name + ".wav");
        ASSERT_NE(clip, nullptr) << name;
        // The clip takes its name from the file, without folder and extension.
        EXPECT_EQ(clip->ClipName(), name);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Duration(), 0.05);
        EXPECT_LE(clip->Duration(), 3.0);
    }
    // Equal pointers: the second load returns the shared clip instead of reading another.
    EXPECT_EQ(library.LoadAsset("sounds/hit-1.wav"), library.LoadAsset("sounds/hit-1.wav"));
}

TEST(ClipLoadingTest, AFileThatIsNoWavIsRefusedNamingTheFileAndTheByte) {
    Testing::TestLoop test;
    ComponentTypeRegistry types;
    // Every path yields these four bytes, which begin like a WAV file but end before the header is
    // complete.
    ContentLibrary library(test.Loop(), types, [](const std::string&) { return std::optional<std::string>("RIFF"); });
    LogCapture log;
    EXPECT_EQ(library.LoadAsset("sounds/broken.wav"), nullptr);
    // One fault gives one message, not one from the reader and another from the library.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              "Cannot load sounds/broken.wav: byte 0: not a WAV file (expected a RIFF WAVE header)");
}

}  // namespace
}  // namespace Kestrel::Engine
