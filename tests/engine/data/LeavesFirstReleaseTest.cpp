/*
 * Checks that documents are emptied to null whatever their shape or depth, both by a direct call
 * and by a scope object, and that a JsonPointer spells its path correctly. The deep document is
 * built in place through a pointer to its innermost array, and the long pointer is built step by
 * step from the one before it.
 */
#include "engine/data/LeavesFirstRelease.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data/JsonPointer.h"

namespace Kestrel::Engine {
namespace {

TEST(LeavesFirstReleaseTest, EmptiesEveryKindOfDocumentToNull) {
    const Json documents[] = {
        Json::parse(R"({"nodes": [{"name": "Board", "children": [{"name": "Tile", "position": [1, 0, 2]}]}]})"),
        Json::parse(R"([[], {}, [[[1]]], {"a": {"b": {"c": null}}}])"),
        Json(3),
        Json::object(),
    };
    // Each document is copied, because the release empties the value it is given and the array is
    // const.
    for (Json document : documents) {
        ReleaseLeavesFirst(document);
        EXPECT_TRUE(document.is_null());
    }
}

TEST(LeavesFirstReleaseTest, NestingDepthCostsNoStack) {
    Json document = Json::array();
    // Only the innermost container is ever changed, so the pointer to it stays valid while the
    // document grows. Each round adds an object and an array.
    Json* innermost = &document;
    for (int depth = 0; depth < 200'000; ++depth) {
        innermost->push_back(Json::object());
        innermost = &innermost->back();
        (*innermost)["next"] = Json::array();
        innermost = &(*innermost)["next"];
    }
    ReleaseLeavesFirst(document);
    EXPECT_TRUE(document.is_null());
}

TEST(LeavesFirstReleaseTest, TheScopeReleasesItsDocumentAlsoWhenLeftByAnError) {
    Json document = Json::parse(R"({"fields": {"row": [1, 2, 3]}})");
    try {
        // The throw destroys this object before the handler runs, while the document outside the
        // try block lives on to be examined.
        const LeavesFirstRelease release(document);
        throw std::runtime_error("a fault in the file");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(document.is_null());
}

TEST(JsonPointerTest, TextSpellsEveryStepFromTheRootAndKeepStandsAlone) {
    JsonPointer root;
    const JsonPointer nodes = root / "nodes";
    const JsonPointer first = nodes / std::size_t{0};
    const JsonPointer odd = first / "a/b~c";
    EXPECT_EQ(root.Text(), "");
    EXPECT_EQ(odd.Text(), "/nodes/0/a~1b~0c");
    const JsonPointer kept = odd.Keep();
    EXPECT_EQ((kept / "fields").Text(), "/nodes/0/a~1b~0c/fields");

    // Deeper than one spelling pass takes at once.
    std::vector<JsonPointer> chain{root};
    // Room for the root and 200 steps keeps push_back from moving earlier pointers while later
    // ones are built from them.
    chain.reserve(201);
    std::string expected;
    for (std::size_t i = 0; i < 200; ++i) {
        chain.push_back(chain.back() / i);
        expected += "/" + std::to_string(i);
    }
    EXPECT_EQ(chain.back().Text(), expected);
}

}  // namespace
}  // namespace Kestrel::Engine
