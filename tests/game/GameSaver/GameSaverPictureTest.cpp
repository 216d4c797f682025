/*
 * Stores and loads named pictures through GameSaver in a saves directory supplied by the fixture.
 * SaveTexture writes a picture as a PNG file named after it, "avatar" becoming avatar.png, and
 * LoadTexture hands it back as an optional, so a test can also plant or read the file directly. A
 * LogCapture is created just before the calls under test, which separates a silent miss from a
 * reported failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SaveDirectoryFixture.h"
#include "game/levels/GameSaver.h"

namespace Kestrel::GameSaver {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class GameSaverPictureTest : public Testing::SaveDirectoryFixture {
protected:
    // The marked pixel is the last one of a 4 by 3 picture and its four channels all differ, so a
    // lost row or column, or swapped channels, would break the equality after loading.
    static Engine::PngImage Picture() {
        Engine::PngImage picture(4, 3);
        picture.SetPixel(3, 2, {9, 8, 7, 6});
        return picture;
    }
};

TEST_F(GameSaverPictureTest, StoredPictureIsPlainPngBesideTheSavesAndLoadsBack) {
    // Release build: the record would be scrambled, a picture never is.
    ASSERT_TRUE(GameSaver::SaveTexture(Picture(), "avatar"));
    EXPECT_EQ(ReadBytes(SavesDirectory() / "avatar.png").substr(0, 4), "\x89PNG");
    auto loaded = GameSaver::LoadTexture("avatar");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, Picture());
}

TEST_F(GameSaverPictureTest, StoringAgainReplacesThePicture) {
    GameSaver::SaveTexture(Picture(), "avatar");
    GameSaver::SaveTexture(Engine::PngImage(1, 1), "avatar");
    EXPECT_EQ(GameSaver::LoadTexture("avatar")->Width(), 1);
}

TEST_F(GameSaverPictureTest, MissingPictureIsNoneWithoutError) {
    Engine::LogCapture log;
    EXPECT_FALSE(GameSaver::LoadTexture("absent").has_value());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(GameSaverPictureTest, DamagedPictureIsReportedAndReadsAsNone) {
    WriteBytes(SavesDirectory() / "avatar.png", "not a picture");
    Engine::LogCapture log;
    EXPECT_FALSE(GameSaver::LoadTexture("avatar").has_value());
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // Just the start of the message is fixed; the detail after the last colon is left open.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error).front(),
                ::testing::StartsWith("Cannot load picture " + (SavesDirectory() / "avatar.png").string() +
                                      ": not a PNG picture: "));
}

TEST_F(GameSaverPictureTest, PictureNameThatLeavesTheSavesDirectoryIsRefused) {
    Engine::LogCapture log;
    EXPECT_FALSE(GameSaver::SaveTexture(Picture(), "../outside"));
    EXPECT_FALSE(GameSaver::LoadTexture("../outside").has_value());
    std::string refusal = "Picture name \"../outside\" is refused: it would name a file outside the saves directory " +
                          SavesDirectory().string();
    // One refusal comes from SaveTexture and one from LoadTexture, with the same wording.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre(refusal, refusal));
    // An empty data directory also shows that the refused save did not even create the saves
    // directory.
    EXPECT_TRUE(fs::is_empty(DataDirectory()));
}

TEST_F(GameSaverPictureTest, DeleteAllSavesDeletesPicturesToo) {
    GameSaver::SaveTexture(Picture(), "avatar");
    GameSaverBase::DeleteAllSaves();
    EXPECT_FALSE(GameSaver::LoadTexture("avatar").has_value());
}

}  // namespace
}  // namespace Kestrel::GameSaver
