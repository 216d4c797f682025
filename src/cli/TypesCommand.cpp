/*
 * Adds the types command, which lists registered scene data types with their fields. RunTypes
 * fills a registry of its own, first with the engine's types and then with the game's, and walks
 * it once, so no scene or session is needed. With a name it prints only the type of that name.
 */
#include <cstdio>
#include <string>

#include "Command.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/SceneContext.h"
#include "game/app/GameTypes.h"

namespace Kestrel::Cli {

namespace {

// Every type scene data may name, with its serialized fields in declaration
// order; fields that code or tooling fill are marked read-only.
int RunTypes(const std::vector<std::string>& args) {
    if (args.size() > 1) {
        std::fprintf(stderr, "kestrel types: unexpected argument '%s'\nUsage: kestrel types [TYPE]\n",
                     args[1].c_str());
        return 2;
    }
    Engine::ComponentTypeRegistry registry;
    Engine::RegisterSceneContextTypes(registry);
    RegisterGameTypes(registry);

    bool found = false;
    for (const Engine::DescribedType* type : registry.All()) {
        // The name must match exactly, including case. Without an argument nothing is skipped;
        // with an unknown one found stays false, which leads to the message and exit code 1 below.
        if (!args.empty() && type->name != args[0]) continue;
        found = true;
        const bool asset = type->kind == Engine::DescribedType::Kind::Asset;
        std::printf("%s (%s)\n", type->name.c_str(), asset ? "data asset" : "component");
        for (const auto& field : type->fields.Fields())
            std::printf("  %s%s\n", field.name.c_str(), field.readOnly ? "  (read-only)" : "");
    }
    if (!found) {
        std::fprintf(stderr, "kestrel types: no type is named '%s'\n", args[0].c_str());
        return 1;
    }
    return 0;
}

CommandRegistration registration{
    {"types", "types [TYPE]", "list the types scene data may name and their fields", &RunTypes}};

}  // namespace

}  // namespace Kestrel::Cli
