/*
 * Checks that JSON text is parsed with its key order and values kept, that faulty text is refused
 * with the place of the fault, and that very deep nesting does no harm. Refusal turns the parser's
 * exception into one line of text, so that a table of inputs can be compared with exact messages.
 * The last test covers the short excerpts of values, which are at most 40 bytes long.
 */
#include "engine/data/JsonDocumentParser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataError.h"
#include "engine/data/JsonExcerpt.h"

namespace Kestrel::Engine {
namespace {

// The place and reason a text is refused with, as "PLACE: REASON".
std::string Refusal(const std::string& text) {
    try {
        JsonDocumentParser::Parse(text);
    } catch (const DataError& error) {
        // With an empty first argument the text begins with a two-character separator, which is
        // cut off to leave, for example, "/a: key given twice".
        return DataError::Located("", error.where, error.what()).substr(2);
    }
    return "(accepted)";
}

std::string Nested(char open, char close, std::size_t depth) {
    // A depth of 2 gives "[[]]". Braces nested this way are not valid JSON, since an object needs
    // a key before each inner value.
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonDocumentParserTest, KeepsTheFilesKeyOrderAndEveryValue) {
    // The keys are deliberately not in alphabetical order: an object type that sorts them would
    // write "a" before "z".
    const Json parsed = JsonDocumentParser::Parse(
        R"({"z": 1, "a": [true, null, -2, 3.5, "x", [[], [{}]]], "m": {"k": {}, "n": [{"p": "q"}, 7]}, "e": []})");
    EXPECT_EQ(parsed.dump(), R"({"z":1,"a":[true,null,-2,3.5,"x",[[],[{}]]],"m":{"k":{},"n":[{"p":"q"},7]},"e":[]})");
}

TEST(JsonDocumentParserTest, FaultsAreRefusedWithTheirPlace) {
    // Left open after 100 members and a trailing comma, so that a case can add its own last member
    // and the closing brace. This tests duplicates in a large object as well as in small ones.
    std::string manyKeys = "{";
    for (int i = 0; i < 100; ++i) manyKeys += "\"k" + std::to_string(i) + "\": 0, ";
    // Places inside a value are JSON Pointers: items count from 0, and in keys "~" is written ~0
    // and "/" is written ~1. Syntax errors have a line and column counted from 1, so the second
    // "[" of "[1] [2]" is at column 5. The text with a NUL needs its length, 8 + 1 + 1 + 7 = 17,
    // or the string would end at that byte.
    const struct {
        std::string text;
        std::string refusal;
    } cases[] = {
        {R"({"a": 1, "a": 2})", "/a: key given twice"},
        {R"([{"a": 1}, {"b": {"c": 0, "c": 1}}])", "/1/b/c: key given twice"},
        {R"({"a": [0, [1], {"b": 1, "b": 2}]})", "/a/2/b: key given twice"},
        {R"({"a": {"x": 1}, "c": [1], "a": 2})", "/a: key given twice"},
        {manyKeys + R"("big": {"k": [1]}, "big": 0})", "/big: key given twice"},
        {manyKeys + R"("k99": 1})", "/k99: key given twice"},
        {R"({"a/b": {"~": 1, "~": 2}})", "/a~1b/~0: key given twice"},
        {R"([0, [1, 2e999]])", "/1/1: the number 2e999 is too large"},
        {R"({"a": {"b": -1e999}})", "/a/b: the number -1e999 is too large"},
        {"1e999", "the number 1e999 is too large"},
        {"[" + std::string(400, '9') + "]",
         "/0: the number 9999999999999999999999999999999999999... is too large"},
        {"{\"a\": 1,\n \"b\": }",
         "line 2, column 7: bad JSON: syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
         "literal"},
        {"[1] [2]", "line 1, column 5: bad JSON: syntax error while parsing value - unexpected '['; expected end of "
                    "input"},
        {"\"" + std::string(1000, 'x'),
         "line 1, column 1002: bad JSON: syntax error while parsing value - invalid string: missing closing quote; "
         "last read: '\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
        // nlohmann's parser takes a NUL for the end of the text.
        {std::string("{\"a\": 1}\n\0garbage", 17), "line 2, column 1: bad JSON: a NUL byte, which JSON does not allow"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.refusal) << c.text.substr(0, 60);
}

// Parsing keeps its own stack, and the library destroys values without
// recursion: neither may overflow the stack (the sanitizer build has the
// smallest frames to spare).
TEST(JsonDocumentParserTest, ValuesNested100000DeepParseAndGoAway) {
    for (auto [open, close] : {std::pair{'[', ']'}, std::pair{'{', '}'}}) {
        std::string text;
        if (open == '[') {
            text = Nested('[', ']', 100000);
        } else {
            // Each level needs a key, and the innermost value is 0; the closing braces must match
            // the count of opened ones.
            for (int i = 0; i < 100000; ++i) text += "{\"a\":";
            text += "0" + std::string(100000, '}');
        }
        Json parsed = JsonDocumentParser::Parse(text);
        EXPECT_TRUE(parsed.is_structured());
        // The excerpt of so deep a value must still come out cut to the limit. The value itself is
        // destroyed at the end of each round, which tests the second half of the claim.
        EXPECT_EQ(JsonExcerpt(parsed).size(), 40u);
    }
}

TEST(JsonExcerptTest, ShowsShortValuesAsWrittenAndCutsLongOnes) {
    const struct {
        Json value;
        std::string excerpt;
    } cases[] = {
        {Json::parse(R"([1, 0])"), "[1,0]"},
        {Json::parse(R"({})"), "{}"},
        {Json::parse(R"({"a": [1, {"b": null}], "c": "d"})"), R"({"a":[1,{"b":null}],"c":"d"})"},
        {Json(4.5), "4.5"},
        {Json(1e300), "1e+300"},
        {Json("tab\there"), R"("tab\there")"},
        {Json(std::string(100, 'x')), "\"" + std::string(36, 'x') + "..."},
        {Json::parse(R"([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20])"),
         "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,..."},
        // Never half a character: "é" is two bytes.
        {Json(std::string(1, 'x') + [] {
             std::string e;
             for (int i = 0; i < 30; ++i) e += "\xC3\xA9";
             return e;
         }()),
         [] {
             // The quote, the x and 17 two-byte characters take 36 bytes, and the dots make 39. An
             // 18th character would make 41, over the limit of 40, so it is dropped whole.
             std::string e = "\"x";
             for (int i = 0; i < 17; ++i) e += "\xC3\xA9";
             return e + "...";
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonExcerpt(c.value), c.excerpt);
        EXPECT_LE(JsonExcerpt(c.value).size(), 40u);
    }
}

}  // namespace
}  // namespace Kestrel::Engine
