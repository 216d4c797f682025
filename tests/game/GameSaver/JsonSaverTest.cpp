/*
 * Saves small records through JsonSaver and checks both the bytes on disk and the record read
 * back, with and without a key. A non-zero low half of the key XORs the UTF-16 units of the JSON
 * text, so the expected bytes depend on JsonSaver::EncryptionKey at the time of the call. That key
 * is static and shared by all the tests here, so a test sets it before saving or loading and
 * TearDown clears it. Failed reads return null, and a log capture separates the silent cases from
 * the reported one.
 */
#include "game/GameSaver/JsonSaver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SaveDirectoryFixture.h"

namespace Kestrel::GameSaver {
namespace {

namespace fs = std::filesystem;

struct NoteRecord {
    std::string text;
    int count = 0;
    bool operator==(const NoteRecord&) const = default;
};
// An ordered_json keeps insertion order, so "text" comes before "count" and tests can compare
// whole files byte for byte.
void to_json(nlohmann::ordered_json& json, const NoteRecord& note) { json = {{"text", note.text}, {"count", note.count}}; }
void from_json(const nlohmann::ordered_json& json, NoteRecord& note) {
    // at() throws when the member is absent, so a damaged record cannot pass as a default one.
    note.text = json.at("text");
    note.count = json.at("count");
}

// UTF-16 code units of UTF-8 bytes: one per character, two for a four-byte one.
std::size_t Utf16Length(const std::string& bytes) {
    std::size_t units = 0;
    for (unsigned char byte : bytes) {
        // Continuation bytes have the form 10xxxxxx and add nothing; the other bytes start a
        // character. The two bytes C3 A9 therefore count as one unit.
        if ((byte & 0xC0) != 0x80) ++units;
        // A four-byte lead (11110xxx) adds a second unit for its surrogate pair, so F0 9F 98 80
        // counts as two.
        if ((byte & 0xF8) == 0xF0) ++units;
    }
    return units;
}

class JsonSaverTest : public Testing::SaveDirectoryFixture {
protected:
    void TearDown() override {
        // The key outlives the test object; left set, it would scramble the files of the next test
        // in this process.
        JsonSaver::EncryptionKey = 0;
        SaveDirectoryFixture::TearDown();
    }
    fs::path Directory() const { return DataDirectory() / "Notes"; }
};

TEST_F(JsonSaverTest, FileNameAlwaysGetsJsonAppended) {
    EXPECT_EQ(JsonSaver::PathOf("/d", "SData"), fs::path("/d/SData.json"));
    EXPECT_EQ(JsonSaver::PathOf("/d", "SData.json"), fs::path("/d/SData.json.json"));
}

TEST_F(JsonSaverTest, WritesCompactJsonWithoutByteOrderMarkAndCreatesTheDirectory) {
    NoteRecord note{"hi", 2};
    // SetUp creates only the data directory, so both "Notes" and "Deeper" have to be made by the
    // save.
    ASSERT_TRUE(JsonSaver::SaveToJson(&note, Directory() / "Deeper", "note"));
    EXPECT_EQ(ReadBytes(Directory() / "Deeper" / "note.json"), R"({"text":"hi","count":2})");
}

TEST_F(JsonSaverTest, NoRecordIsAnEmptyFileAndReadsAsNoneWithoutError) {
    // With a key set, the empty file shows that a null record bypasses scrambling, and that
    // loading zero bytes is not treated as failed decryption.
    JsonSaver::EncryptionKey = -418;
    ASSERT_TRUE(JsonSaver::SaveToJson<NoteRecord>(nullptr, Directory(), "note"));
    EXPECT_EQ(ReadBytes(Directory() / "note.json"), "");
    Engine::LogCapture log;
    EXPECT_EQ(JsonSaver::LoadJson<NoteRecord>(Directory(), "note"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(JsonSaverTest, MissingFileReadsAsNoneWithoutError) {
    Engine::LogCapture log;
    EXPECT_EQ(JsonSaver::LoadJson<NoteRecord>(Directory(), "absent"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(JsonSaverTest, KeyWithZeroLowBitsLeavesTheTextAsItIs) {
    // Only the low 16 bits take part: 0x30000 & 0xFFFF is 0, and XOR with 0 changes nothing
    // although the key itself is not 0.
    JsonSaver::EncryptionKey = 0x30000;
    NoteRecord note{"plain", 1};
    JsonSaver::SaveToJson(&note, Directory(), "note");
    EXPECT_EQ(ReadBytes(Directory() / "note.json"), R"({"text":"plain","count":1})");
}

struct TextCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of characters
    // GoogleTest accepts there.
    const char* name;
    std::string text;
    int key;
};

// JsonSaverTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class JsonSaverRoundTripTest : public JsonSaverTest, public ::testing::WithParamInterface<TextCase> {};

// Non-ASCII text scrambles unit by unit: surrogate pairs are split, and a
// unit may come out as a lone surrogate; every case must read back the same.
TEST_P(JsonSaverRoundTripTest, ScrambledTextReadsBackUnchangedAndKeepsItsLength) {
    NoteRecord note{GetParam().text, 3};
    JsonSaver::EncryptionKey = GetParam().key;
    ASSERT_TRUE(JsonSaver::SaveToJson(&note, Directory(), "note"));
    std::string plain = nlohmann::ordered_json(note).dump();
    std::string bytes = ReadBytes(Directory() / "note.json");
    EXPECT_NE(bytes, plain);
    // Bytes may grow while units do not. With key -418 the low bits are 0xFE5E, so 'l' (0x6C)
    // becomes U+FE32, three bytes but still one unit.
    EXPECT_EQ(Utf16Length(bytes), Utf16Length(plain));
    auto read = JsonSaver::LoadJson<NoteRecord>(Directory(), "note");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, note);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonSaverRoundTripTest,
    ::testing::Values(TextCase{"Ascii", "level one", -418}, TextCase{"Accents", "niveau \xC3\xA9t\xC3\xA9", -418},
                      TextCase{"Emoji", "\xF0\x9F\x9A\x97 car", -418},
                      // U+2800 ^ 0xF000 is 0xD800, a high surrogate standing alone.
                      TextCase{"LoneHighSurrogate", "\xE2\xA0\x80", 0xF000},
                      // U+2C00 ^ 0xF000 is 0xDC00, a low surrogate standing alone.
                      TextCase{"LoneLowSurrogate", "\xE2\xB0\x80", 0xF000},
                      // ... and both in a row make a valid pair in the file.
                      TextCase{"SurrogatesThatPairUp", "\xE2\xA0\x80\xE2\xB0\x80", 0xF000},
                      TextCase{"EmojiSplitIntoOtherUnits", "\xF0\x9F\x98\x80", 0x2000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonSaverTest, PlainFileReadWithAKeyIsReportedOnce) {
    NoteRecord note{"x", 1};
    JsonSaver::SaveToJson(&note, Directory(), "note");
    // The file was written before this key was set. Its first character '{' (0x7B) turns into '~'
    // (0x7E) under key 5, which cannot start JSON.
    JsonSaver::EncryptionKey = 5;
    Engine::LogCapture log;
    EXPECT_EQ(JsonSaver::LoadJson<NoteRecord>(Directory(), "note"), nullptr);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ::testing::ElementsAre("Decryption of json save failed"));
}

TEST_F(JsonSaverTest, CheckOrCreateDirectoryMakesMissingParentsAndSaysWhyItCannot) {
    EXPECT_TRUE(JsonSaver::CheckOrCreateDirectory(Directory() / "a" / "b"));
    EXPECT_TRUE(fs::is_directory(Directory() / "a" / "b"));
    // A directory that already exists counts as success, so callers may repeat the call before
    // every save.
    EXPECT_TRUE(JsonSaver::CheckOrCreateDirectory(Directory() / "a" / "b"));

    WriteBytes(Directory() / "file", "x");
    std::string error;
    // The parent is a regular file, which no directory can be created under; the reason goes to
    // the optional error argument.
    EXPECT_FALSE(JsonSaver::CheckOrCreateDirectory(Directory() / "file" / "c", &error));
    EXPECT_EQ(error, "cannot create " + (Directory() / "file" / "c").string() + ": Not a directory");
}

}  // namespace
}  // namespace Kestrel::GameSaver
