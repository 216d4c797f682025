#include "engine/data/BuildLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/scene/Scene.h"

namespace Kestrel::DataTesting {
namespace {

// A template file: a chain of nodes `depth` deep whose innermost node holds
// a copy of the template next (or nothing).
std::string Chain(int depth, const std::string& next) {
    std::string text = R"({"format": 1, "template": )";
    for (int level = 0; level < depth; ++level) text += R"({"name": "N", "children": [)";
    if (!next.empty()) text += R"({"template": ")" + next + R"("})";
    for (int level = 0; level < depth; ++level) text += "]}";
    return text + "}";
}

std::string TemplateName(int index) { return "templates/t" + std::to_string(index) + ".json"; }

// Each file within the depth on its own, the chain past it: the depth counts across files.
TEST_F(ContentFixture, NestingIsCountedAcrossTheTemplatesABuildReads) {
    for (int i = 0; i < 4; ++i) files[TemplateName(i)] = Chain(100, i + 1 < 4 ? TemplateName(i + 1) : "");
    files["scenes/one.json"] = R"({"format": 1, "nodes": [{"template": "templates/t3.json"}]})";
    files["scenes/chain.json"] = R"({"format": 1, "nodes": [{"template": "templates/t0.json"}]})";
    ASSERT_TRUE(Load("scenes/one.json", "One")) << "one file of the chain is within the bound";

    Engine::LogCapture log;
    EXPECT_FALSE(Load("scenes/chain.json", "Chain"));
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("nodes are nested more than 256 deep"), std::string::npos) << errors[0];
    // Found in the file that crossed it, t2 (100 + 100 + 56).
    EXPECT_EQ(errors[0].rfind("Cannot load templates/t2.json: /template/children/0", 0), 0u) << errors[0];
}

// A template already loaded is copied whole: its height counts where it is copied.
TEST_F(ContentFixture, ACopyOfALoadedTemplateCountsItsHeightWhereItIsCopied) {
    files["templates/tall.json"] = Chain(200, "");
    files["scenes/tall.json"] = R"({"format": 1, "nodes": [{"template": "templates/tall.json"}]})";
    std::string deep = R"({"format": 1, "nodes": [)";
    std::string closing;
    for (int level = 0; level < 60; ++level) {
        deep += R"({"name": "N", "children": [)";
        closing += "]}";
    }
    files["scenes/deep.json"] = deep + R"({"template": "templates/tall.json"})" + closing + "]}";
    ASSERT_TRUE(Load("scenes/tall.json", "Tall"));

    Engine::LogCapture log;
    EXPECT_FALSE(Load("scenes/deep.json", "Deep"));
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("nodes are nested more than 256 deep"), std::string::npos) << errors[0];
}

// 6 files of 10 copies of the next would make a million nodes; the build
// stops at the bound, naming the place, and the scene before stays.
TEST_F(ContentFixture, ABuildThatWouldMakeMoreNodesThanTheBoundIsRefusedWithThePlace) {
    constexpr int kFiles = 6;
    for (int i = 0; i < kFiles; ++i) {
        std::string children;
        for (int copy = 0; copy < 10; ++copy) {
            if (copy > 0) children += ", ";
            children += i + 1 < kFiles ? R"({"template": ")" + TemplateName(i + 1) + R"("})" : R"({"name": "Leaf"})";
        }
        files[TemplateName(i)] = R"({"format": 1, "template": {"name": "T", "children": [)" + children + "]}}";
    }
    files["scenes/small.json"] = R"({"format": 1, "nodes": [{"template": "templates/t4.json"}]})";
    files["scenes/many.json"] = R"({"format": 1, "nodes": [{"template": "templates/t0.json"}]})";
    ASSERT_TRUE(Load("scenes/small.json", "Small")) << "a hundred and eleven nodes are no trouble";

    Engine::LogCapture log;
    EXPECT_FALSE(Load("scenes/many.json", "Many"));
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("the build makes more than " + std::to_string(Engine::BuildLimits::kMaxNodes) + " nodes"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("/template/children/"), std::string::npos) << errors[0];
    EXPECT_EQ(loop.Loop().ActiveSceneName(), "Small");
}

}  // namespace
}  // namespace Kestrel::DataTesting
