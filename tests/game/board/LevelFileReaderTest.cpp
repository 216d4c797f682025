/*
 * Checks what the level reader accepts and the exact words with which it refuses the rest. Single
 * faults come from patching one valid level; faults that a patch cannot carry are given as raw
 * text, and bulky ones are built by code. A refusal arrives as a LevelFileError, which helpers
 * turn into a string of file, place and reason. The tests towards the end use real files in the
 * temp folder to cover faults of opening, kind and size.
 */
#include "game/board/LevelFileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace Kestrel {
namespace {

using Engine::Vec2i;

// Goes to Parse as a label beside the text, and each expected message starts with it.
const char* const kFile = "levels/base.json";

// A valid level; each faulty case below changes it with a JSON merge patch
// (a key set to null is removed).
const char* const kBase = R"({
  "format": 1, "name": "Base", "rows": 4, "columns": 5, "rampExits": false,
  "holes": [[0, 4]],
  "fences": [{"cell": [1, 2], "side": "Up"}],
  "exits": [{"cell": [3, 4], "color": "Red", "direction": "Right", "places": 3}],
  "vehicles": [{"id": "red1", "cell": [1, 0], "color": "Red", "facing": "Right"}],
  "tuning": {"travelTime": 1, "awaitTime": 0.3}
})";

// A merge patch merges objects key by key but replaces a list whole. So {"tuning": {"speed": 2}}
// keeps the two base times, while a patched "vehicles" drops red1 and its items count from 0.
// Since the result is parsed and written out again, a patch cannot carry broken syntax or a
// repeated key.
std::string Patched(const char* patch) {
    auto level = nlohmann::ordered_json::parse(kBase);
    level.merge_patch(nlohmann::ordered_json::parse(patch));
    return level.dump();
}

// Catches LevelFileError alone, so an exception of an unrelated type ends the test as a failure.
std::string Refusal(const std::string& text) {
    try {
        LevelFileReader::Parse(text, kFile);
    } catch (const LevelFileError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(LevelFileReaderTest, ReadsEveryPartOfALevel) {
    LevelFile level = LevelFileReader::Parse(kBase, kFile);
    EXPECT_EQ(level.name, "Base");
    EXPECT_EQ(level.rows, 4);
    EXPECT_EQ(level.columns, 5);
    EXPECT_FALSE(level.rampExits);
    ASSERT_EQ(level.holes.size(), 1u);
    // Cells keep the file's order, row first: [0, 4] is row 0, column 4.
    EXPECT_EQ(level.holes[0], (Vec2i{0, 4}));
    ASSERT_EQ(level.fences.size(), 1u);
    EXPECT_EQ(level.fences[0].cell, (Vec2i{1, 2}));
    EXPECT_EQ(level.fences[0].side, Wall::Up);
    ASSERT_EQ(level.exits.size(), 1u);
    EXPECT_EQ(level.exits[0].cell, (Vec2i{3, 4}));
    EXPECT_EQ(level.exits[0].color, ColorType::Red);
    EXPECT_EQ(level.exits[0].direction, MoveDirection::Right);
    EXPECT_EQ(level.exits[0].places, 3);
    ASSERT_EQ(level.vehicles.size(), 1u);
    EXPECT_EQ(level.vehicles[0].id, "red1");
    EXPECT_EQ(level.vehicles[0].cell, (Vec2i{1, 0}));
    EXPECT_EQ(level.vehicles[0].color, ColorType::Red);
    EXPECT_EQ(level.vehicles[0].facing, MoveDirection::Right);
    EXPECT_EQ(level.tuning.travelTime, 1.0f);
    EXPECT_EQ(level.tuning.awaitTime, 0.3f);
    // A time that the file leaves out stays empty, which is not the same as a given 0.
    EXPECT_FALSE(level.tuning.waitSeconds.has_value());
}

TEST(LevelFileReaderTest, OptionalPartsTakeTheirDefaults) {
    LevelFile level = LevelFileReader::Parse(R"({"format": 1, "rows": 2, "columns": 3,
        "exits": [{"cell": [1, 2], "color": "Blue", "direction": "Up"}],
        "vehicles": [{"cell": [0, 0], "color": "Blue"}, {"id": "b", "cell": [0, 1], "color": "Blue"},
                     {"cell": [0, 2], "color": "Blue"}]})",
                                             "content/levels/small-one.json");
    // With no name in the text the file name serves, without its folder and extension.
    EXPECT_EQ(level.name, "small-one");
    EXPECT_FALSE(level.rampExits);
    EXPECT_TRUE(level.holes.empty());
    EXPECT_TRUE(level.fences.empty());
    EXPECT_EQ(level.exits[0].places, 3);
    EXPECT_EQ(level.vehicles[0].id, "vehicle0");
    EXPECT_EQ(level.vehicles[1].id, "b");
    // A default id counts places in the list, not vehicles without an id: this is the second such
    // vehicle, yet it gets vehicle2.
    EXPECT_EQ(level.vehicles[2].id, "vehicle2");
    EXPECT_EQ(level.vehicles[0].facing, MoveDirection::Up);
    // Asks whether the optionals hold a value, not what the value is, so a stored 0 would fail
    // here too.
    EXPECT_FALSE(level.tuning.travelTime || level.tuning.awaitTime || level.tuning.waitSeconds);
}

struct FaultCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* patch;
    const char* message;
};

// GoogleTest finds this through the namespace of the type, so it has to stay beside FaultCase.
// Without it a failure would print the case as raw bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class LevelFileFaultTest : public ::testing::TestWithParam<FaultCase> {};

// The whole message is compared, so a change of wording or place breaks the case even when the
// level is still refused.
TEST_P(LevelFileFaultTest, IsRefusedWithItsPlaceAndReason) {
    EXPECT_EQ(Refusal(Patched(GetParam().patch)), std::string(kFile) + ": " + GetParam().message);
}

// Row 0 is the bottom row and column 0 the left one. An edge between two cells is one place for a
// fence, whichever cell names it: Up of [1, 2] is Down of [2, 2], and Left of [1, 3] is Right of
// [1, 2]. Default ids take part in the check for duplicates, whether they come before or after the
// id they clash with. Large numbers must not wrap: 4294967296 would be 0 in 32 bits and pass as
// column 0.
const FaultCase kFaults[] = {
    // keys and names
    {"UnknownTopKey", R"({"colour": "Red"})",
     "/colour: unknown key; the keys here are format, name, rows, columns, rampExits, holes, fences, exits, "
     "vehicles, tuning"},
    {"UnknownVehicleKey", R"({"vehicles": [{"cell": [1, 0], "colour": "Red"}]})",
     "/vehicles/0/colour: unknown key; the keys here are id, cell, color, facing"},
    {"UnknownTuningKey", R"({"tuning": {"speed": 2}})",
     "/tuning/speed: unknown key; the keys here are travelTime, awaitTime, waitSeconds"},
    {"UnknownColor", R"({"vehicles": [{"cell": [1, 0], "color": "Purple"}]})",
     "/vehicles/0/color: unknown color \"Purple\"; one of Red, Green, Blue, Yellow, Black, White, Pink"},
    {"UnknownSide", R"({"fences": [{"cell": [1, 2], "side": "North"}]})",
     "/fences/0/side: unknown side \"North\"; one of Right, Down, Left, Up"},
    {"ExitDirectionNone", R"({"exits": [{"cell": [3, 4], "color": "Red", "direction": "None"}]})",
     "/exits/0/direction: unknown direction \"None\"; one of Left, Up, Right, Down"},
    {"FacingNotAName", R"({"vehicles": [{"cell": [1, 0], "color": "Red", "facing": 2}]})",
     "/vehicles/0/facing: expected a direction name in quotes, found 2"},
    {"MissingRows", R"({"rows": null})", "/rows: required key missing"},
    {"MissingVehicles", R"({"vehicles": null})", "/vehicles: required key missing"},
    {"MissingExitColor", R"({"exits": [{"cell": [3, 4], "direction": "Right"}]})",
     "/exits/0/color: required key missing"},
    // values
    {"OtherFormat", R"({"format": 2})", "/format: format 2 is not supported; this game reads format 1"},
    {"RowsAsText", R"({"rows": "4"})", "/rows: expected a whole number, found \"4\""},
    {"RowsFraction", R"({"rows": 4.5})", "/rows: expected a whole number, found 4.5"},
    {"OneRow", R"({"rows": 1, "holes": [], "fences": [], "exits": []})",
     "/rows: a board needs at least two rows, found 1"},
    {"NoColumns", R"({"columns": 0})", "/columns: a board needs at least one column, found 0"},
    {"HugeBoard", R"({"rows": 51})", "/rows: at most 50 rows, found 51"},
    {"TooManyColumns", R"({"columns": 51})", "/columns: at most 50 columns, found 51"},
    {"RowsBeyondAnyInteger", R"({"rows": 99999999999999999999})",
     "/rows: expected a whole number, found 1e+20"},
    {"RowsNegative", R"({"rows": -9223372036854775808})", "/rows: a board needs at least two rows, found -9223372036854775808"},
    {"PlacesOfTheLargestInt",
     R"({"exits": [{"cell": [3, 4], "color": "Red", "direction": "Right", "places": 2147483647}]})",
     "/exits/0/places: at most 64 places, found 2147483647"},
    {"PlacesBeyondAnInt",
     R"({"exits": [{"cell": [3, 4], "color": "Red", "direction": "Right", "places": 18446744073709551615}]})",
     "/exits/0/places: at most 64 places, found 18446744073709551615"},
    {"CellBeyondAnInt", R"({"holes": [[0, 4294967296]]})", "/holes/0: the number 4294967296 is too large"},
    {"SlowTravel", R"({"tuning": {"travelTime": 10.5}})", "/tuning/travelTime: at most 10 seconds, found 10.5"},
    {"LongTurnWait", R"({"tuning": {"awaitTime": 600}})", "/tuning/awaitTime: at most 10 seconds, found 600"},
    {"EndlessEndWait", R"({"tuning": {"waitSeconds": 1e9}})",
     "/tuning/waitSeconds: at most 10 seconds, found 1000000000.0"},
    {"LongName", R"({"name": "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789x"})",
     "/name: at most 100 characters, found 101"},
    {"RampExitsAsText", R"({"rampExits": "yes"})", "/rampExits: expected true or false, found \"yes\""},
    {"NameNotText", R"({"name": 3})", "/name: expected a text in quotes, found 3"},
    {"VehiclesNotAList", R"({"vehicles": {}})", "/vehicles: expected a list [...], found {}"},
    {"VehicleNotAnObject", R"({"vehicles": [[1, 0]]})", "/vehicles/0: expected an object {...}, found [1,0]"},
    {"CellOfOneNumber", R"({"holes": [[0]]})", "/holes/0: expected a cell [row, column], found [0]"},
    {"EmptyId", R"({"vehicles": [{"id": "", "cell": [1, 0], "color": "Red"}]})",
     "/vehicles/0/id: an id cannot be empty"},
    {"IdWithSlash", R"({"vehicles": [{"id": "a/b", "cell": [1, 0], "color": "Red"}]})",
     "/vehicles/0/id: an id cannot contain '/', found \"a/b\""},
    {"NoPlaces", R"({"exits": [{"cell": [3, 4], "color": "Red", "direction": "Right", "places": 0}]})",
     "/exits/0/places: must be at least 1, found 0"},
    {"ZeroTravelTime", R"({"tuning": {"travelTime": 0}})", "/tuning/travelTime: must be greater than 0, found 0"},
    {"NegativeAwaitTime", R"({"tuning": {"awaitTime": -1}})", "/tuning/awaitTime: must not be negative, found -1"},
    {"HugeTravelTime", R"({"tuning": {"travelTime": 1e300}})", "/tuning/travelTime: the number 1e+300 is too large"},
    {"NegativeWait", R"({"tuning": {"waitSeconds": -0.5}})",
     "/tuning/waitSeconds: must not be negative, found -0.5"},
    // the board
    {"VehicleOutside", R"({"vehicles": [{"cell": [4, 0], "color": "Red"}]})",
     "/vehicles/0/cell: [4, 0] is outside the board of 4 rows and 5 columns"},
    {"FenceBelowRowZero", R"({"fences": [{"cell": [-1, 2], "side": "Up"}]})",
     "/fences/0/cell: [-1, 2] is outside the board of 4 rows and 5 columns"},
    {"HoleOutside", R"({"holes": [[0, 5]]})", "/holes/0: [0, 5] is outside the board of 4 rows and 5 columns"},
    {"HoleTwice", R"({"holes": [[0, 4], [0, 4]]})", "/holes/1: [0, 4] is already a hole at /holes/0"},
    {"VehicleOnHole", R"({"vehicles": [{"cell": [0, 4], "color": "Red"}]})", "/vehicles/0/cell: [0, 4] is a hole"},
    {"ExitOnHole", R"({"exits": [{"cell": [0, 4], "color": "Red", "direction": "Down"}]})",
     "/exits/0/cell: [0, 4] is a hole"},
    {"FenceOnHole", R"({"fences": [{"cell": [0, 4], "side": "Up"}]})", "/fences/0/cell: [0, 4] is a hole"},
    {"TwoVehiclesInOneCell", R"({"vehicles": [{"cell": [1, 0], "color": "Red"}, {"cell": [1, 0], "color": "Blue"}]})",
     "/vehicles/1/cell: [1, 0] already holds the vehicle /vehicles/0"},
    {"FenceTwice", R"({"fences": [{"cell": [1, 2], "side": "Up"}, {"cell": [1, 2], "side": "Up"}]})",
     "/fences/1: the Up side of [1, 2] already has the fence /fences/0"},
    {"FenceTwiceFromTheNeighbour", R"({"fences": [{"cell": [1, 2], "side": "Up"}, {"cell": [2, 2], "side": "Down"}]})",
     "/fences/1: the Down side of [2, 2] already has the fence /fences/0"},
    {"FenceTwiceLeftAndRight", R"({"fences": [{"cell": [1, 3], "side": "Left"}, {"cell": [1, 2], "side": "Right"}]})",
     "/fences/1: the Right side of [1, 2] already has the fence /fences/0"},
    {"TwoExitsInOneCell",
     R"({"exits": [{"cell": [3, 4], "color": "Red", "direction": "Right"}, {"cell": [3, 4], "color": "Blue", "direction": "Up"}]})",
     "/exits/1/cell: [3, 4] already holds the exit /exits/0"},
    {"VehicleOnExit", R"({"vehicles": [{"cell": [3, 4], "color": "Red"}]})",
     "/vehicles/0/cell: [3, 4] holds the exit /exits/0; a vehicle cannot start on an exit"},
    {"DuplicateIds",
     R"({"vehicles": [{"id": "a", "cell": [1, 0], "color": "Red"}, {"id": "a", "cell": [2, 0], "color": "Red"}]})",
     "/vehicles/1/id: \"a\" is already the id of /vehicles/0"},
    {"IdClashesWithADefaultId",
     R"({"vehicles": [{"cell": [1, 0], "color": "Red"}, {"id": "vehicle0", "cell": [2, 0], "color": "Red"}]})",
     "/vehicles/1/id: \"vehicle0\" is already the id of /vehicles/0"},
    {"DefaultIdClashesWithAnEarlierId",
     R"({"vehicles": [{"id": "vehicle1", "cell": [1, 0], "color": "Red"}, {"cell": [2, 0], "color": "Red"}]})",
     "/vehicles/1: has no id, and the one it would get, \"vehicle1\", is already the id of /vehicles/0"},
    {"NoVehicle", R"({"vehicles": []})", "/vehicles: no vehicle at all; a level needs at least one"},
    {"BottomRowOfHoles", R"({"holes": [[0, 0], [0, 1], [0, 2], [0, 3], [0, 4]]})",
     "/holes: the bottom row (row 0) is only holes; trim the board instead"},
    {"TopRowOfHoles", R"({"holes": [[3, 0], [3, 1], [3, 2], [3, 3], [3, 4]]})",
     "/holes: the top row (row 3) is only holes; trim the board instead"},
    {"LeftColumnOfHoles", R"({"holes": [[0, 0], [1, 0], [2, 0], [3, 0]]})",
     "/holes: the left column (column 0) is only holes; trim the board instead"},
    {"RightColumnOfHoles", R"({"holes": [[0, 4], [1, 4], [2, 4], [3, 4]]})",
     "/holes: the right column (column 4) is only holes; trim the board instead"},
};

// The last argument names each test after its case instead of its index, so a single fault can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Faults, LevelFileFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Raw text for faults that a patch cannot carry: the JSON library used for patching throws on
// broken syntax and on 1e400, and keeps just one of two equal keys.
struct TextCase {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const TextCase& fault, std::ostream* out) { *out << fault.name; }

class LevelFileTextFaultTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(LevelFileTextFaultTest, IsRefusedWithItsPlaceAndReason) {
    EXPECT_EQ(Refusal(GetParam().text), std::string(kFile) + ": " + GetParam().message);
}

// Broken syntax is placed by line and column, both counted from 1. In readable JSON the place is a
// pointer, which is missing when the top level itself is at fault. Pointers write '~' as ~0 and
// '/' as ~1, so the key a/b~ becomes /a~1b~0. The unclosed string ends after 55 characters and is
// reported at column 56, one past the end; the 46 characters of the string, opening quote
// included, are cut to 37 and three dots.
const TextCase kTextFaults[] = {
    {"TrailingComma", "{\"format\": 1,\n \"rows\": 4,}",
     "line 2, column 12: bad JSON: syntax error while parsing object key - unexpected '}'; expected string literal"},
    {"Empty", "",
     "line 1, column 1: bad JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', or "
     "a literal"},
    {"NotAnObject", "[1]", "expected an object {...} at the top level, found [1]"},
    {"KeyGivenTwice", R"({"format": 1, "rows": 4, "rows": 5})", "/rows: key given twice"},
    {"NestedKeyGivenTwice", R"({"vehicles": [{"cell": [1, 0]}, {"cell": [1, 1], "cell": [2, 2]}]})",
     "/vehicles/1/cell: key given twice"},
    {"RowsBeyondADouble", R"({"format": 1, "rows": 1e400})", "/rows: the number 1e400 is too large"},
    {"TuningBeyondADouble", R"({"format": 1, "tuning": {"awaitTime": -1e400}})",
     "/tuning/awaitTime: the number -1e400 is too large"},
    {"CellNumberBeyondADouble", R"({"format": 1, "holes": [[0, 4], [0, 1e400]]})",
     "/holes/1/1: the number 1e400 is too large"},
    {"TopLevelNumberBeyondADouble", "1e400", "the number 1e400 is too large"},
    {"UnclosedStringIsShownShort", "{\"name\": \"a long name that never ends, on and on and on",
     "line 1, column 56: bad JSON: syntax error while parsing value - invalid string: missing closing quote; last "
     "read: '\"a long name that never ends, on and ...'"},
    {"UnknownKeyIsEscaped", R"({"a/b~": 1})",
     "/a~1b~0: unknown key; the keys here are format, name, rows, columns, rampExits, holes, fences, exits, "
     "vehicles, tuning"},
};

INSTANTIATE_TEST_SUITE_P(Texts, LevelFileTextFaultTest, ::testing::ValuesIn(kTextFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFileReaderTest, AMissingFileIsRefusedByNameWithTheSystemsReason) {
    const auto path = std::filesystem::temp_directory_path() / "kestrel-no-such-level.json";
    // A file left there earlier would spoil the test, and removing one that does not exist is no
    // error.
    std::filesystem::remove(path);
    try {
        LevelFileReader::Read(path);
        FAIL() << "a missing file was read";
    } catch (const LevelFileError& error) {
        EXPECT_EQ(error.what(), path.string() + ": cannot be opened: No such file or directory");
    }
}

// Faults whose text is easier built than written out.
struct BuiltCase {
    // Free text for the failure output, as these cases run in one loop and are not tests with
    // names of their own.
    std::string name;
    std::string text;
    std::string message;
};

// The separator goes between the pieces and not after the last: ("ab", 3, ",") gives ab,ab,ab. A
// count of 0 gives an empty text.
std::string Repeated(const std::string& piece, std::size_t count, const std::string& separator = "") {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text.append(i ? separator : "").append(piece);
    return text;
}

// A small level with one list given.
std::string WithList(const std::string& key, const std::string& items) {
    // The usual vehicle is left out when the list is "vehicles" itself, since a second key of that
    // name would be refused as given twice.
    const std::string vehicles = key == "vehicles" ? "" : R"("vehicles": [{"cell": [1, 0], "color": "Red"}], )";
    return R"({"format": 1, "rows": 4, "columns": 5, )" + vehicles + "\"" + key + "\": [" + items + "]}";
}

// Counts are judged before contents: the 257 vehicles share one cell, yet the answer is about
// their number. A board of 50 by 50 has 2500 cells and 2 * 50 * 51 = 5100 different cell edges,
// the same numbers as the bounds for holes and fences.
TEST(LevelFileReaderTest, BuiltFaultsAreRefusedWithTheirPlaceAndBound) {
    // These 200,000 characters are well below the size limit, so it is not the length that gets
    // them refused. A walk that recursed once per bracket could run out of stack here; the refusal
    // must come out as usual, with the value cut short.
    const std::string deep = Repeated("[", 100000) + Repeated("]", 100000);
    const std::string vehicle = R"({"cell": [1, 0], "color": "Red"})";
    const std::string fence = R"({"cell": [1, 0], "side": "Up"})";
    const std::string exit = R"({"cell": [3, 4], "color": "Red", "direction": "Up"})";
    // The id of 101 characters takes 202 bytes in UTF-8, so the bound counts characters and not
    // bytes.
    const BuiltCase cases[] = {
        {"a 400-digit number", R"({"format": 1, "rows": )" + std::string(400, '7') + "}",
         "/rows: the number 7777777777777777777777777777777777777... is too large"},
        {"a value nested 100,000 deep for a number", R"({"format": 1, "rows": )" + deep + "}",
         "/rows: expected a whole number, found [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."},
        {"a value nested 100,000 deep for an object", WithList("vehicles", deep),
         "/vehicles/0: expected an object {...}, found [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."},
        {"a document nested 100,000 deep", deep,
         "expected an object {...} at the top level, found [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."},
        {"an id of 101 characters",
         WithList("vehicles", R"({"id": ")" + Repeated("\u00e9", 101) + R"(", "cell": [1, 0], "color": "Red"})"),
         "/vehicles/0/id: at most 100 characters, found 101"},
        {"257 vehicles", WithList("vehicles", Repeated(vehicle, 257, ",")), "/vehicles: at most 256 vehicles, found 257"},
        {"65 exits", WithList("exits", Repeated(exit, 65, ",")), "/exits: at most 64 exits, found 65"},
        {"2501 holes", WithList("holes", Repeated("[0, 0]", 2501, ",")), "/holes: at most 2500 holes, found 2501"},
        {"5101 fences", WithList("fences", Repeated(fence, 5101, ",")), "/fences: at most 5100 fences, found 5101"},
        {"a key repeated in a large object",
         "{" + Repeated(R"("k": 0)", 1, "") + [] {
             // Gives k0 to k39 after the first key k, so the k17 that follows is a repeat with
             // many keys in between. None of these keys belongs to a level, but the repeat is
             // reported ahead of the unknown keys.
             std::string keys;
             for (int i = 0; i < 40; ++i) keys += ", \"k" + std::to_string(i) + "\": 0";
             return keys;
         }() + R"(, "k17": 1})",
         "/k17: key given twice"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), std::string(kFile) + ": " + c.message) << c.name;
}

// Blanks alone would be refused as JSON that ends too soon. The size message in its place shows
// that the length is looked at before parsing.
TEST(LevelFileReaderTest, ATextLargerThanALevelCanNeedIsRefusedUnread) {
    const std::string text(LevelFileReader::kMaxFileBytes + 1, ' ');
    EXPECT_EQ(Refusal(text), std::string(kFile) + ": too large (4194305 bytes); a data file has at most 4194304 bytes");
}

// Limits are inclusive: rows, columns, vehicles, exit places, name length and the three times each
// stand at the highest value that the refusals above allow.
TEST(LevelFileReaderTest, TheLargestBoardWithEveryListFullIsAccepted) {
    // Every bound is one a level may reach.
    std::string holes;
    std::string fences;
    // Row 1 may be nothing but holes because it is an inner row; the rule about trimming concerns
    // the outer rows and columns. The fences stand on the lower edge of the board, below row 0.
    for (int column = 0; column < LevelFileReader::kMaxBoardSide; ++column) {
        holes.append(column ? ", " : "").append("[1, " + std::to_string(column) + "]");
        fences.append(column ? ", " : "").append(R"({"cell": [0, )" + std::to_string(column) + R"(], "side": "Down"})");
    }
    std::string vehicles;
    // Fifty vehicles go in a row, from row 2 on, so the last of the 256 stands at row 7, column 5.
    // That keeps them clear of the holes in row 1 and the exit at [49, 49]. Without ids they get
    // distinct default ones.
    for (std::size_t i = 0; i < LevelFileReader::kMaxVehicles; ++i)
        vehicles.append(i ? ", " : "")
            .append(R"({"cell": [)" + std::to_string(2 + i / 50) + ", " + std::to_string(i % 50) + R"(], "color": "Red"})");
    const std::string text = R"({"format": 1, "name": ")" + std::string(100, 'n') +
                             R"(", "rows": 50, "columns": 50, "holes": [)" + holes + "], \"fences\": [" + fences +
                             R"(], "exits": [{"cell": [49, 49], "color": "Red", "direction": "Up", "places": 64}],
                             "vehicles": [)" + vehicles +
                             R"(], "tuning": {"travelTime": 10, "awaitTime": 10, "waitSeconds": 10}})";
    LevelFile level = LevelFileReader::Parse(text, kFile);
    EXPECT_EQ(level.rows, 50);
    EXPECT_EQ(level.vehicles.size(), LevelFileReader::kMaxVehicles);
    EXPECT_EQ(level.exits[0].places, 64);
    EXPECT_EQ(level.tuning.waitSeconds, 10.0f);
}

// GoogleTest builds a new fixture for each test, so each starts with the folder in place. TearDown
// removes it with whatever the test left inside, also after a failed check.
class LevelFileOnDiskTest : public ::testing::Test {
protected:
    // Checks on the way that the error carries the path as it was given, then returns the message
    // for the test to compare.
    std::string Refused(const std::filesystem::path& path) {
        try {
            LevelFileReader::Read(path);
        } catch (const LevelFileError& error) {
            EXPECT_EQ(error.File(), path.string());
            return error.what();
        }
        return "(accepted)";
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // The process id keeps test runs at the same time out of each other's folder. The lambda
    // creates the folder while the fixture is built, before the test body writes to it.
    std::filesystem::path _folder = [] {
        auto folder = std::filesystem::temp_directory_path() / ("kestrel-level-disk-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }();
};

// The two devices would supply bytes without end, and a folder has no text to read, so the kind of
// file has to be settled before the first read.
TEST_F(LevelFileOnDiskTest, WhatIsNotARegularFileIsRefusedAtOnce) {
    const auto fifo = _folder / "level.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO that no one writes to would block a reader for ever.
    for (const std::filesystem::path& path : {fifo, _folder, std::filesystem::path("/dev/zero"),
                                              std::filesystem::path("/dev/urandom")})
        EXPECT_EQ(Refused(path), path.string() + ": not a regular file");
}

TEST_F(LevelFileOnDiskTest, AFileLargerThanALevelCanNeedIsRefusedUnread) {
    const auto big = _folder / "big.json";
    // The unnamed stream closes at the end of the statement, so its text is written out before the
    // next line changes the size.
    std::ofstream(big) << kBase;
    // 64 * 1024 * 1024 is 67108864, sixteen times the limit, and the message must give that full
    // size.
    std::filesystem::resize_file(big, 64 * 1024 * 1024);  // sparse: costs no disk
    EXPECT_EQ(Refused(big), big.string() + ": too large (67108864 bytes); a data file has at most 4194304 bytes");
}

TEST_F(LevelFileOnDiskTest, APathThatCannotBeOpenedGivesTheSystemsReason) {
    // Root reads files without permission, but no one opens a path below a file.
    const auto notAFolder = _folder / "plain.json";
    std::ofstream(notAFolder) << kBase;
    const auto below = notAFolder / "level.json";
    EXPECT_EQ(Refused(below), below.string() + ": cannot be opened: Not a directory");
}

TEST_F(LevelFileOnDiskTest, AFileThatCannotBeOpenedGivesTheSystemsReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const auto locked = _folder / "locked.json";
    std::ofstream(locked) << kBase;
    // Comes after the writing, which needs the permission. TearDown can still delete the file, as
    // that takes rights on the folder and not on the file.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    EXPECT_EQ(Refused(locked), locked.string() + ": cannot be opened: Permission denied");
}

TEST(LevelFileReaderTest, ReadsAFileFromDisk) {
    const auto path = std::filesystem::temp_directory_path() / "kestrel-level-reader-test.json";
    std::ofstream(path) << kBase;
    // "Base" stands in the text and not in the path, so it shows that the contents were read; a
    // default name would be kestrel-level-reader-test.
    EXPECT_EQ(LevelFileReader::Read(path).name, "Base");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Kestrel
