#pragma once

// What the fuzz targets of the game's files share: every component type of
// the game registered as a level scene registers them, the shipped content
// (content/) served from memory beside the fuzzed file, and a scratch data
// directory, so that no fuzzed scene ever reaches the player's saves,
// preferences or analytics.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/platform/DataDirectory.h"
#include "engine/runtime/FrameLoop.h"
#include "game/GameSaver/SavePlatform.h"
#include "game/app/GameTypes.h"

namespace Kestrel::Fuzz {

// Made once per fuzzer process and emptied by nothing: each input may write
// saves there.
inline const std::filesystem::path& ScratchDirectory() {
    static const std::filesystem::path directory = [] {
        auto made = std::filesystem::temp_directory_path() / ("kestrel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        Engine::DataDirectory::SetProgramChoice(made);
        GameSaver::SavePlatform::Use(made, Engine::BuildFlags{true, false});
        return made;
    }();
    return directory;
}

// Every file under content/, by its path relative to content/.
inline const std::map<std::string, std::string>& ShippedContent() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> read;
        const std::filesystem::path root = KESTREL_CONTENT_DIR;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            read[std::filesystem::relative(entry.path(), root).generic_string()] = text.str();
        }
        return read;
    }();
    return files;
}

// A frame loop with the game's component types and the shipped content, in
// which `input` is also the file at `inputPath`.
class GameContent {
public:
    GameContent(std::string inputPath, std::string input) : _files(ShippedContent()) {
        ScratchDirectory();
        _files[std::move(inputPath)] = std::move(input);
        RegisterGameTypes(_types);
        _library = std::make_unique<Engine::ContentLibrary>(
            _loop, _types, [this](const std::string& path) -> std::optional<std::string> {
                auto found = _files.find(path);
                if (found == _files.end()) return std::nullopt;
                return found->second;
            });
    }
    ~GameContent() { _loop.LoadSceneNow(AddEmptyScene()); }

    Engine::FrameLoop& Loop() { return _loop; }
    Engine::ContentLibrary& Library() { return *_library; }
    void SetFile(const std::string& path, std::string text) { _files[path] = std::move(text); }

private:
    // Unloads the scene before the library it came from goes.
    std::string AddEmptyScene() {
        _loop.Scenes().Add("Empty", [](Engine::Scene&) { return true; });
        return "Empty";
    }

    Engine::FrameLoop _loop;
    Engine::ComponentTypeRegistry _types;
    std::map<std::string, std::string> _files;
    std::unique_ptr<Engine::ContentLibrary> _library;  // after the loop and files it uses
};

}  // namespace Kestrel::Fuzz
