// The level's sounds player and the handlers that call it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "game/feedback/AmbientSoundPlayer.h"
#include "game/feedback/EndLevelSoundHandler.h"
#include "game/feedback/ExitSoundHandler.h"
#include "game/feedback/HitSoundHandler.h"
#include "game/feedback/IEndGameEvents.h"
#include "game/feedback/SoundsPlayer.h"
#include "game/feedback/StartMovingSoundHandler.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"
#include "support/TestLoop.h"

namespace Kestrel {
namespace {

std::unique_ptr<Engine::AudioClip> MakeClip(const std::string& name) {
    auto clip = std::make_unique<Engine::AudioClip>(48000, 1, std::vector<float>(4800, 0.25f));
    clip->SetName(name);
    return clip;
}

// Lets a test raise the end of a level by calling onEndGame itself, with no game rules behind it.
// The list starts with an empty subscriber, so it can be raised when no handler listens.
struct EndOfLevel : Engine::Component, IEndGameEvents {
    Engine::CallbackList<> onEndGame = Engine::CallbackList<>::WithEmptySubscriber();
    Engine::CallbackList<>& OnEndGame() override { return onEndGame; }
};

class SoundsTest : public ::testing::Test {
protected:
    SoundsTest() {
        node = test.Scene().CreateNode("Sounds");
        node->AddComponent<Engine::AudioSource>();
        player = node->AddComponent<SoundsPlayer>();
        // The player gets raw pointers while the fixture keeps ownership. The clips already exist
        // here, since member initialisers run before the constructor body.
        player->SetStartClips({start.get()});
        player->SetHitClips({hit.get()});
        player->SetEnterTruckClip(truck.get());
        player->SetEndLevelClip(end.get());
        test.Frames(1);  // first frame: the player finds its audio source
    }

    // Names come back in start order and stay listed after a clip has ended, so a test compares
    // the whole history so far, not what is playing now.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        for (const auto& s : test.Loop().Service<Engine::AudioMixer>().Starts()) names.push_back(s.clip);
        return names;
    }
    using Names = std::vector<std::string>;

    Testing::TestLoop test;
    std::unique_ptr<Engine::AudioClip> start = MakeClip("start"), hit = MakeClip("hit"), truck = MakeClip("truck"),
                                       end = MakeClip("end");
    Engine::SceneNode* node = nullptr;
    SoundsPlayer* player = nullptr;
};

TEST_F(SoundsTest, OneHitSoundPerIntervalOfGameTime) {
    player->PlayHit();
    player->PlayHit();  // same frame
    EXPECT_EQ(Started(), Names{"hit"});
    // 0.05 s after the first hit is still inside the interval. The 0.07 s below brings the total
    // to 0.12 s, which is past it, so a changed interval must stay between these two or the steps
    // here must change too.
    test.Seconds(0.05f);
    player->PlayHit();
    EXPECT_EQ(Started(), Names{"hit"});
    test.Seconds(0.07f);
    player->PlayHit();
    EXPECT_EQ(Started(), (Names{"hit", "hit"}));
    EXPECT_EQ(test.Loop().Service<Engine::AudioMixer>().Starts()[0].origin, "Sounds");
}

TEST_F(SoundsTest, WithTheTimeScaleAtZeroTheHitIntervalDoesNotEnd) {
    player->PlayHit();
    test.Loop().Time().SetTimeScale(0);
    // These frames pass without advancing game time, so an interval counted in frames or real time
    // would end here and let the second hit through.
    test.Frames(120);
    player->PlayHit();
    EXPECT_EQ(Started(), Names{"hit"});
    test.Loop().Time().SetTimeScale(1);
    test.Seconds(0.15f);
    player->PlayHit();
    EXPECT_EQ(Started(), (Names{"hit", "hit"}));
}

// Deactivating the node drops the running wait, and activating it again does not resume it. Each
// 0.2 s step is longer than the 0.12 s that normally suffices, so the second hit is refused
// because the wait was lost, not because it was too early.
TEST_F(SoundsTest, AnIntervalWhoseNodeWasDeactivatedNeverEnds) {
    player->PlayHit();
    node->SetActive(false);
    test.Seconds(0.2f);
    node->SetActive(true);
    test.Seconds(0.2f);
    player->PlayHit();
    EXPECT_EQ(player->HitCount(), 1);
    EXPECT_EQ(Started(), Names{"hit"});
}

TEST_F(SoundsTest, OneShotsOverlapAndMissingClipsAreSilent) {
    // No frame runs between the three calls, so no 0.1 s clip can finish and all three must count
    // as playing together.
    player->PlayStart();
    player->PlayEnterTruckSound();
    player->PlayEnd();
    EXPECT_EQ(Started(), (Names{"start", "truck", "end"}));
    EXPECT_EQ(test.Loop().Service<Engine::AudioMixer>().PlayingCount(), 3u);
    // With null clips the two calls below add no start, so the history stays at three entries.
    player->SetEnterTruckClip(nullptr);
    player->SetEndLevelClip(nullptr);
    player->PlayEnterTruckSound();
    player->PlayEnd();
    EXPECT_EQ(Started().size(), 3u);
}

TEST_F(SoundsTest, HandlersPlayTheirSoundOnTheirEvent) {
    Engine::SceneNode* level = test.Scene().CreateNode("Level");
    auto* move = level->AddComponent<MoveHandler>();
    auto* startHandler = level->AddComponent<StartMovingSoundHandler>();
    startHandler->Init(player);
    startHandler->SetMoveHandler(move);
    auto* endOfLevel = level->AddComponent<EndOfLevel>();
    auto* endHandler = level->AddComponent<EndLevelSoundHandler>();
    endHandler->Init(player);
    endHandler->SetEnd(endOfLevel);
    Engine::SceneNode* vehicle = test.Scene().CreateNode("red1");
    vehicle->SetActive(false);  // wired as scene data would be, before its hooks run
    auto* tile = vehicle->AddComponent<MovableTile>();
    auto* exitHandler = vehicle->AddComponent<ExitSoundHandler>();
    exitHandler->Init(player);
    exitHandler->SetTile(tile);
    auto* hitHandler = vehicle->AddComponent<HitSoundHandler>();
    hitHandler->Init(player);
    vehicle->SetActive(true);
    // Runs the frame in which the new components start, so the handlers are listening before the
    // events are raised by hand.
    test.Frames(1);

    move->onStartMoving(MoveDirection::Up);
    tile->Remove();
    // The hit handler is activated directly instead of through a collision. The expected list
    // follows the order of these four calls and also shows that each handler plays once.
    hitHandler->Activate();
    endOfLevel->onEndGame();
    EXPECT_EQ(Started(), (Names{"start", "truck", "hit", "end"}));
}

TEST_F(SoundsTest, ADisabledExitHandlerPlaysNothingAndADestroyedEndHandlerIsLetGo) {
    Engine::SceneNode* vehicle = test.Scene().CreateNode("red1");
    vehicle->SetActive(false);  // wired as scene data would be: listening from its first enable
    auto* tile = vehicle->AddComponent<MovableTile>();
    auto* exitHandler = vehicle->AddComponent<ExitSoundHandler>();
    exitHandler->Init(player);
    exitHandler->SetTile(tile);
    vehicle->SetActive(true);
    auto* endOfLevel = test.Scene().CreateNode("End")->AddComponent<EndOfLevel>();
    Engine::SceneNode* endNode = test.Scene().CreateNode("End sound");
    auto* endHandler = endNode->AddComponent<EndLevelSoundHandler>();
    endHandler->Init(player);
    endHandler->SetEnd(endOfLevel);
    test.Frames(1);
    exitHandler->SetEnabled(false);
    tile->Remove();
    // The frame after Destroy completes the removal, so the end event below is raised when its
    // handler is gone. A subscription left behind would play the end clip or call into a destroyed
    // component.
    test.Loop().Destroy(endNode);
    test.Frames(1);
    endOfLevel->onEndGame();
    EXPECT_TRUE(Started().empty());
    exitHandler->SetEnabled(true);
    // The same tile is removed a second time, and the enabled handler hears it. Exactly one truck
    // sound shows that the removal made while it was disabled was not saved up and played late.
    tile->Remove();
    EXPECT_EQ(Started(), Names{"truck"});
}

TEST_F(SoundsTest, TheAmbientPlayerStartsItsClipOnTheSourcesLoopSetting) {
    std::unique_ptr<Engine::AudioClip> wind = MakeClip("wind");
    Engine::SceneNode* ambient = test.Scene().CreateNode("Ambient");
    // Kept inactive until the loop flag and the clip are set, because the ambient player starts
    // its clip on its own once active.
    ambient->SetActive(false);
    auto* source = ambient->AddComponent<Engine::AudioSource>();
    source->SetLooping(true);
    ambient->AddComponent<AmbientSoundPlayer>()->SetClip(wind.get());
    ambient->SetActive(true);
    test.Seconds(1);  // far past the clip's 0.1 s
    EXPECT_TRUE(source->IsPlaying());
    // A single start after a full second means the source itself loops; a player restarting the
    // clip every 0.1 s would leave many entries.
    ASSERT_EQ(Started(), Names{"wind"});
    EXPECT_TRUE(test.Loop().Service<Engine::AudioMixer>().Starts()[0].loop);
}

}  // namespace
}  // namespace Kestrel
