/*
 * Collects button names by walking the JSON content from a fixed set of starting files. One list
 * holds the files still to read and another the values still to visit in the current file; a
 * string that names a JSON file adds that file to the first. Names given to template copies are
 * set aside and settled at the end, once it is known which templates have a Button on their root.
 */
#include "game/app/ContentButtons.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/ContentLibrary.h"
#include "engine/data/ContentPath.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonDocumentParser.h"
#include "engine/data/JsonTree.h"
#include "game/app/Game.h"
#include "game/app/LevelSceneBuilder.h"

namespace Kestrel {

namespace {

using Engine::JsonTree;

// Looks only at the node's own components; its children are visited separately by the walk.
bool CarriesButton(JsonTree::Value node) {
    const auto components = node.Find("components");
    if (!components || !components->IsArray()) return false;
    for (const JsonTree::Value component : *components) {
        const auto type = component.Find("type");
        if (type && type->IsString() && type->String() == "Button") return true;
    }
    return false;
}

// The content file a string names, if it names a JSON file inside the
// content folder (sounds and other files hold no nodes).
std::optional<std::string> JsonFileNamed(JsonTree::Value value) {
    if (!value.IsString() || !value.String().ends_with(".json")) return std::nullopt;
    return Engine::ContentPath::Normalize(value.String());
}

}  // namespace

std::set<std::string> ContentButtons::Names(const std::string& contentRoot) {
    // What the game reads by name; everything else is reached from these.
    std::vector<std::string> toRead = {Game::kGameScene,
                                       Game::kTutorialBase,
                                       LevelSceneBuilder::kBaseScene,
                                       LevelSceneBuilder::kGroundTileTemplate,
                                       LevelSceneBuilder::kExitTemplate,
                                       LevelSceneBuilder::kFenceTemplate,
                                       LevelSceneBuilder::kVehicleTemplate,
                                       LevelSceneBuilder::kInputFlag,
                                       LevelSceneBuilder::kSaveSettingsAsset,
                                       Game::kLevelContainer};
    // The starting files count as seen from the outset, so files that name each other are queued
    // once and the loop ends.
    std::set<std::string> seen(toRead.begin(), toRead.end());
    std::set<std::string> names;
    std::set<std::string> buttonTemplates;                  // templates whose root carries a Button
    std::vector<std::pair<std::string, std::string>> named;  // a template copy given a name: template, name
    std::vector<JsonTree::Value> open;
    while (!toRead.empty()) {
        const std::string path = std::move(toRead.back());
        toRead.pop_back();
        JsonTree tree;
        try {
            const std::optional<std::string> text = Engine::ContentLibrary::ReadFile(contentRoot, path);
            if (!text) continue;
            tree = Engine::JsonDocumentParser::ParseTree(*text);
        } catch (const Engine::DataError&) {
            continue;
        }
        // Only a Button on the template's root takes the name given to a copy; buttons deeper
        // inside are found under their own names.
        if (const auto root = tree.Root().Find("template"); root && root->IsObject() && CarriesButton(*root))
            buttonTemplates.insert(path);
        open.assign(1, tree.Root());
        while (!open.empty()) {
            const JsonTree::Value value = open.back();
            open.pop_back();
            if (const auto file = JsonFileNamed(value)) {
                if (seen.insert(*file).second) toRead.push_back(*file);
                continue;
            }
            if (const auto name = value.Find("name"); name && name->IsString()) {
                if (CarriesButton(value)) names.emplace(name->String());
                // For a node with the name "Play" and the template "a.json", the pair (a.json,
                // Play) is kept. The file itself is queued when the walk reaches that string as a
                // member.
                if (const auto copied = value.Find("template"))
                    if (const auto file = JsonFileNamed(*copied)) named.emplace_back(*file, name->String());
            }
            for (const JsonTree::Value member : value) open.push_back(member);
        }
    }
    // This has to wait until the reading is over, because a template may be read after the node
    // that copies it.
    for (const auto& [file, name] : named)
        if (buttonTemplates.contains(file)) names.insert(name);
    return names;
}

}  // namespace Kestrel
