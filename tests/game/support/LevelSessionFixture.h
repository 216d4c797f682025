#pragma once

// A test fixture that loads a level into a LevelSession over the shipped content and plays whole turns on it.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/app/LevelSession.h"
#include "game/board/LevelFileReader.h"

namespace Kestrel::Testing {

class LevelSessionFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 30;
    static inline const std::string kContent = std::string(KESTREL_SOURCE_DIR) + "/content";

protected:
    void Load(LevelFile level) {
        ASSERT_EQ(session.Load(std::move(level)), "");
        session.Step(kFrame);  // the board is built, swipes are read
    }

    // Steps until the turn a swipe started is over (or a minute of play).
    void PlayTurn(MoveDirection direction) {
        const int ended = session.TurnsEnded();
        session.Swipe(direction);
        for (int frame = 0; frame < 30 * 60; ++frame) {
            session.Step(kFrame);
            if (session.TurnsEnded() > ended && session.IsTouchOver()) return;
        }
        FAIL() << "the turn never ended";
    }

    LevelSession session{kContent};
};

}  // namespace Kestrel::Testing
