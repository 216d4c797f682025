/*
 * Checks the tree that ParseTree builds against the Json that Parse builds from the same text.
 * Faulty texts go to both, and the two refusals must be equal. Good texts are walked from Root by
 * iteration and by Find, and single pieces are turned into Json with ToJson and compared by dump,
 * by kind of number and by depth.
 */
#include "engine/data/JsonTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/JsonDocumentParser.h"

namespace Kestrel::Engine {
namespace {

// Takes the parser as a callable, so one helper words the refusals of both entry points and a
// difference can only come from the parsers.
template <class Parse>
std::string Refusal(Parse parse, const std::string& text) {
    try {
        parse(text);
    } catch (const DataError& error) {
        return DataError::Located("", error.where, error.what()).substr(2);
    }
    return "(accepted)";
}

// The tree and the Json are built from the same parse: a fault is told the same way by both.
TEST(JsonTreeTest, FaultsAreRefusedAsTheJsonParseRefusesThem) {
    // Forty members with array values come before the fault, so the place must be right after many
    // nested values have been opened and closed.
    std::string manyKeys = "{";
    for (int i = 0; i < 40; ++i) manyKeys += "\"k" + std::to_string(i) + "\": [0], ";
    const std::string texts[] = {
        R"([{"a": 1}, {"b": {"c": 0, "c": 1}}])",
        R"({"a": [0, [1], {"b": 1, "b": 2}]})",
        manyKeys + R"("k7": 1})",
        manyKeys + R"("x": {"y": [1, 2, 3e999]}})",
        R"({"a/b": {"~": 1, "~": 2}})",
        "{\"a\": 1,\n \"b\": }",
        "[1] [2]",
    };
    for (const std::string& text : texts) {
        const std::string json = Refusal([](const std::string& t) { JsonDocumentParser::Parse(t); }, text);
        // Without this check the test would also pass if both parsers accepted the text, since
        // "(accepted)" equals itself.
        EXPECT_NE(json, "(accepted)") << text;
        EXPECT_EQ(Refusal([](const std::string& t) { JsonDocumentParser::ParseTree(t); }, text), json) << text;
    }
}

TEST(JsonTreeTest, WalksMembersInFileOrderAndFindsThemByKey) {
    const JsonTree tree = JsonDocumentParser::ParseTree(
        R"({"z": {"deep": [1, 2]}, "a": "text", "": true, "list": [[], {}, "x"], "empty": {}})");
    const JsonTree::Value root = tree.Root();
    ASSERT_TRUE(root.IsObject());
    EXPECT_EQ(root.Size(), 5u);
    std::vector<std::string> keys;
    for (JsonTree::Value member : root) keys.emplace_back(member.Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "", "list", "empty"}));

    EXPECT_EQ(root.Find("a")->String(), "text");
    // The empty string is an ordinary key and must be found like the others.
    EXPECT_TRUE(root.Find("")->Boolean());
    EXPECT_FALSE(root.Contains("deep"));  // only the object's own members
    // Asking a string value for a member answers false instead of failing.
    EXPECT_FALSE(root.Find("a")->Contains("a"));
    EXPECT_EQ(root.Find("empty")->Size(), 0u);
    EXPECT_EQ(root.Find("empty")->begin(), root.Find("empty")->end());

    std::vector<Json::value_t> kinds;
    const JsonTree::Value list = *root.Find("list");
    for (JsonTree::Value element : list) {
        kinds.push_back(element.Kind());
        // Elements of an array have an empty key. The member named "" has one too, so Key alone
        // does not tell the two apart.
        EXPECT_EQ(element.Key(), "");
    }
    EXPECT_EQ(kinds, (std::vector<Json::value_t>{Json::value_t::array, Json::value_t::object, Json::value_t::string}));
}

TEST(JsonTreeTest, APieceBecomesTheSameJsonWithItsKindsOfNumber) {
    // The members before and after the piece show that the conversion starts and stops at its
    // borders. The value of "u" is 2^64 - 1, which fits only the unsigned kind.
    const JsonTree tree = JsonDocumentParser::ParseTree(
        R"({"skip": [1], "piece": {"i": -3, "u": 18446744073709551615, "f": 0.5, "s": "a\"b", "n": null,
            "nested": [[{"k": []}], {}]}, "after": 2})");
    const Json piece = tree.Root().Find("piece")->ToJson();
    EXPECT_EQ(piece.dump(), R"({"i":-3,"u":18446744073709551615,"f":0.5,"s":"a\"b","n":null,"nested":[[{"k":[]}],{}]})");
    // In nlohmann this also holds for unsigned numbers, so the negative value matters here.
    EXPECT_TRUE(piece["i"].is_number_integer());
    EXPECT_TRUE(piece["u"].is_number_unsigned());
    EXPECT_TRUE(piece["f"].is_number_float());
    EXPECT_EQ(tree.Root().Find("after")->ToJson(), Json(2));
}

// A piece is made with its own stack, like the parse.
TEST(JsonTreeTest, APieceNested100000DeepBecomesJsonWithoutRecursion) {
    std::string text = "{\"piece\":";
    // Each round opens an object and an array, so the piece is 200000 containers deep.
    for (int i = 0; i < 100000; ++i) text += "{\"a\":[";
    text += "0";
    for (int i = 0; i < 100000; ++i) text += "]}";
    text += "}";
    const JsonTree tree = JsonDocumentParser::ParseTree(text);
    const Json piece = tree.Root().Find("piece")->ToJson();
    const Json* inner = &piece;
    // One round steps through an object and the array in it. The is_object test ends the walk
    // early if the shape is wrong, and the comparison below then fails instead of a bad index
    // being used.
    for (int i = 0; i < 100000 && inner->is_object(); ++i) inner = &(*inner)["a"][0];
    EXPECT_EQ(*inner, Json(0));
}

}  // namespace
}  // namespace Kestrel::Engine
