#pragma once

// The content files (scenes, templates, data assets) and the building of scenes from them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/BuildLimits.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/JsonTree.h"
#include "engine/data/NodeTreeBuilder.h"

namespace Kestrel::Engine {

class ComponentTypeRegistry;
class DataAsset;
class FrameLoop;
class Object;
class Scene;
class SceneNode;
class Template;

// The game's content files: scenes, templates and data assets under the
// content folder, named by paths relative to it. Loads them (one fault
// refuses the whole file with one log message naming the file, the place
// and the fault), shares templates and assets through the frame loop's
// asset registry, and builds and wires scenes for the frame loop's scene
// list. Must outlive the scenes it builds.
class ContentLibrary {
public:
    // The text of a content file, or nothing when there is none; throws
    // DataError for one that exists but may not be read (not a regular
    // file, larger than DataFile::kMaxBytes, the system refused it).
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    // The content file path (normalised) under the folder root, through
    // DataFile: nothing when there is none; DataError, naming path, for one
    // that may not be read. What the default reader does.
    static std::optional<std::string> ReadFile(const std::string& root, const std::string& path);

    // Reads files from the folder contentRoot, through DataFile.
    ContentLibrary(FrameLoop& loop, ComponentTypeRegistry& types, std::string contentRoot);
    ContentLibrary(FrameLoop& loop, ComponentTypeRegistry& types, FileReader reader);
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    // An asset asked for by name (a build resource) is the content file at
    // path: read from it, and named by it when it is refused.
    void Alias(std::string name, std::string path) { _aliases[std::move(name)] = std::move(path); }

    // The library serving a frame loop, if any (for copies made at run time).
    static ContentLibrary* Of(const FrameLoop& loop);

    FrameLoop& Loop() const { return _loop; }
    ComponentTypeRegistry& Types() const { return _types; }

    // Adds the scene file to the frame loop's scenes; answers the build index.
    int AddScene(std::string name, std::string path);
    // Builds the scene file into scene, which holds its hooks: nodes,
    // installers, injection, eager registrations. Answers false after
    // logging the fault; the caller then drops the scene.
    bool BuildScene(Scene& scene, std::string_view path);
    // The same from a document made in memory; faults name name.
    bool BuildSceneDocument(Scene& scene, const std::string& name, const JsonTree& document);
    // The fault ("FILE: PLACE: REASON") that building the document would
    // meet in it or in a file it reads (a template, a sound), or an empty
    // string. Its nodes are made and thrown away unwired: no component is
    // initialised and no hook runs. The files it read stay loaded.
    std::string CheckSceneDocument(const std::string& name, const JsonTree& document);
    // Builds the scene file into the loop's persistent scene, whose nodes
    // outlive scene loads, and wakes it. Its context becomes the parent of
    // every scene container built afterwards (objects registered there may
    // be asked for by any scene). Answers false after logging the fault.
    bool BuildPersistentScene(std::string_view path);

    // A data asset or template file, loaded once; nullptr after logging.
    DataAsset* LoadAsset(std::string_view path);
    template <class T>
    T* LoadAsset(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }
    Template* LoadTemplate(std::string_view path);

    // --- for the loader ---
    // The asset or template a document names at where; throws DataError.
    DataAsset& RequireAsset(JsonTree::Value path, const JsonPointer& where);
    const Template& RequireTemplate(JsonTree::Value path, const JsonPointer& where);

    // What the loader remembers of a built scene, for writing it back
    // (SceneWriter, which builds on this library).
    const std::string* IdOf(const Object& object) const;
    const NodeTreeBuilder::Instance* InstanceAt(const SceneNode& root) const;
    // What the build under way has made so far, across the templates it reads.
    BuildLimits& Limits() { return _limits; }

private:
    struct IdTag {
        std::weak_ptr<const void> life;
        std::string id;
    };
    struct InstanceTag {
        std::weak_ptr<const void> life;
        NodeTreeBuilder::Instance instance;
    };

    bool WireScene(Scene& scene);
    // The document's nodes made into scene, held; throws DataError.
    NodeTreeBuilder AddDocumentNodes(Scene& scene, const std::string& name, const JsonTree& tree);
    static JsonTree ParseDocument(const std::string& path, const std::string& text);
    std::unique_ptr<DataAsset> BuildAssetFile(const std::string& path, const std::string& text);
    std::unique_ptr<DataAsset> BuildAssetDocument(JsonTree::Value document);
    std::unique_ptr<DataAsset> BuildTemplateDocument(JsonTree::Value document);
    void Remember(const NodeTreeBuilder& builder);
    void ForgetGone();
    static void Report(const std::string& file, const DataError& error);

    FrameLoop& _loop;
    ComponentTypeRegistry& _types;
    FileReader _read;
    std::vector<std::string> _loading;  // files being read, innermost last
    BuildLimits _limits;                // of the outermost file being read
    std::unordered_map<std::string, std::string> _aliases;  // resource name: content file
    std::unordered_map<const Object*, IdTag> _ids;
    std::unordered_map<const SceneNode*, InstanceTag> _instances;
};

}  // namespace Kestrel::Engine
