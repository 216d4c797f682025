/*
 * Checks that LevelFileWriter and LevelFileReader agree: a level turned into text and parsed again
 * must match the one it came from. One test takes its levels from disk, the other builds a small
 * one by hand with strings that need escaping.
 */
#include "tools/LevelFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/board/LevelFileReader.h"
#include "support/ShippedLevels.h"

namespace Kestrel::Tools {
namespace {

// Compares field by field, so a failure names the field and, through the context, the level. A
// field missing from this list would go unchecked.
void ExpectSameLevel(const LevelFile& a, const LevelFile& b, const std::string& context) {
    EXPECT_EQ(a.name, b.name) << context;
    EXPECT_EQ(a.rows, b.rows) << context;
    EXPECT_EQ(a.columns, b.columns) << context;
    EXPECT_EQ(a.rampExits, b.rampExits) << context;
    EXPECT_EQ(a.holes, b.holes) << context;
    // The sizes are asserted because the loop indexes both lists. A failed ASSERT returns from
    // this helper but not from the test, so the next file is still compared.
    ASSERT_EQ(a.fences.size(), b.fences.size()) << context;
    for (std::size_t i = 0; i < a.fences.size(); ++i) {
        EXPECT_EQ(a.fences[i].cell, b.fences[i].cell) << context;
        EXPECT_EQ(a.fences[i].side, b.fences[i].side) << context;
    }
    ASSERT_EQ(a.exits.size(), b.exits.size()) << context;
    for (std::size_t i = 0; i < a.exits.size(); ++i) {
        EXPECT_EQ(a.exits[i].cell, b.exits[i].cell) << context;
        EXPECT_EQ(a.exits[i].color, b.exits[i].color) << context;
        EXPECT_EQ(a.exits[i].direction, b.exits[i].direction) << context;
        EXPECT_EQ(a.exits[i].places, b.exits[i].places) << context;
    }
    ASSERT_EQ(a.vehicles.size(), b.vehicles.size()) << context;
    for (std::size_t i = 0; i < a.vehicles.size(); ++i) {
        EXPECT_EQ(a.vehicles[i].id, b.vehicles[i].id) << context;
        EXPECT_EQ(a.vehicles[i].cell, b.vehicles[i].cell) << context;
        EXPECT_EQ(a.vehicles[i].color, b.vehicles[i].color) << context;
        EXPECT_EQ(a.vehicles[i].facing, b.vehicles[i].facing) << context;
    }
    // Compared without tolerance: the written numbers must parse back to the identical values.
    EXPECT_EQ(a.tuning.travelTime, b.tuning.travelTime) << context;
    EXPECT_EQ(a.tuning.awaitTime, b.tuning.awaitTime) << context;
    EXPECT_EQ(a.tuning.waitSeconds, b.tuning.waitSeconds) << context;
}

// Every shipped level, written and read back, is the same level.
TEST(LevelFileWriterTest, WhatIsWrittenReadsBackAsTheSameLevel) {
    int files = 0;
    for (const std::string& file : Testing::ShippedLevels()) {
        ++files;
        const LevelFile level = LevelFileReader::Read(file);
        const std::string text = LevelFileWriter::Write(level);
        ExpectSameLevel(level, LevelFileReader::Parse(text, "written"), std::filesystem::path(file).filename().string());
    }
    // With no files found the loop would check nothing and still pass, so an empty list has to
    // fail here.
    EXPECT_GT(files, 0);
}

TEST(LevelFileWriterTest, NamesAreWrittenAsJsonStrings) {
    LevelFile level;
    // A quote, a backslash and a line feed: JSON allows none of them unescaped inside a string.
    level.name = "Quotes \" and \\ back\nslash";
    level.rows = 2;
    level.columns = 2;
    level.vehicles.push_back({"a\"b", {0, 0}, ColorType::Pink, MoveDirection::Left});
    const LevelFile read = LevelFileReader::Parse(LevelFileWriter::Write(level), "written");
    EXPECT_EQ(read.name, level.name);
    // at() throws if the vehicle got lost, which fails the test instead of reading past the end.
    EXPECT_EQ(read.vehicles.at(0).id, "a\"b");
}

}  // namespace
}  // namespace Kestrel::Tools
