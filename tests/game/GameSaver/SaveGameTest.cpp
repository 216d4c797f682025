/*
 * Pins the JSON form of SaveGame: member order, defaults for missing members and refusal of
 * unsuitable values.
 */
#include "game/levels/SaveGame.h"

#include <gtest/gtest.h>

namespace Kestrel {
namespace {

TEST(SaveGameTest, NewRecordIsWrittenInDeclarationOrder) {
    EXPECT_EQ(nlohmann::ordered_json(SaveGame{}).dump(),
              R"({"DisplayLevel":1,"Attempts":1,"Tutorial":false,"Index":0,"LevelIndex":0,"CycleIndex":0,"Seed":123})");
}

TEST(SaveGameTest, ReadsBackWhatItWrites) {
    // Every value differs from its default, so a member lost on the way would show.
    SaveGame save{4, 7, true, 12, 3, 1, -5};
    EXPECT_EQ(nlohmann::ordered_json(save).get<SaveGame>(), save);
}

TEST(SaveGameTest, MissingMembersKeepNewRecordValuesAndExtraMembersAreIgnored) {
    auto save = nlohmann::ordered_json::parse(R"({"Attempts":9,"Unknown":"x"})").get<SaveGame>();
    SaveGame expected;
    expected.Attempts = 9;
    EXPECT_EQ(save, expected);
}

TEST(SaveGameTest, RefusesMembersOfTheWrongKind) {
    // 4294967296 is 2^32 and -2147483649 is one below the 32-bit minimum, so neither may wrap
    // silently. The last two texts are not objects.
    for (const char* text : {R"({"Attempts":"9"})", R"({"Tutorial":1})", R"({"Seed":1.5})",
                             R"({"Index":4294967296})", R"({"Index":-2147483649})", "[1,2]", "7"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(nlohmann::ordered_json::parse(text).get<SaveGame>());
    }
}

}  // namespace
}  // namespace Kestrel
