#pragma once

// Builds the node trees of one scene or template document.

#include <map>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/JsonTree.h"
#include "engine/data/ReferenceResolver.h"

namespace Kestrel::Engine {

class Component;
class ContentLibrary;
struct DescribedType;
class Object;
class Scene;
class SceneNode;
class Template;

// Builds the node trees of one scene or template document. Nodes and
// components are made first, then every field is read, so references may
// point forwards; the document must live until Finish(). Throws DataError at
// the first fault; what was built so far is left to the caller to throw away.
// How deep and how many nodes it may make is counted by the library's
// BuildLimits, across the templates a build reads.
class NodeTreeBuilder final : private ReferenceResolver {
public:
    using Ids = std::map<std::string, Object*, std::less<>>;

    // A node made from a template, for writing the scene back.
    struct Instance {
        SceneNode* root;
        const Template* source;
        Ids localIds;  // the template's ids in this copy
    };

    explicit NodeTreeBuilder(ContentLibrary& library) : _library(library) {}

    // nodes: an array of node objects, made as children of parent (or as
    // roots of scene when parent is nullptr).
    void AddNodes(JsonTree::Value nodes, const JsonPointer& where, Scene& scene, SceneNode* parent);
    SceneNode* AddNode(JsonTree::Value node, const JsonPointer& where, Scene& scene, SceneNode* parent);
    // Reads every field; call once after the last AddNodes.
    void Finish();

    const Ids& GetIds() const { return _ids; }
    const std::vector<Instance>& Instances() const { return _instances; }

private:
    struct PendingFields {
        Component* component;
        const DescribedType* type;
        JsonTree::Value fields;
        JsonPointer where;
    };
    struct PendingOverrides {
        std::size_t instance;
        JsonTree::Value overrides;
        JsonPointer where;
    };

    SceneNode* AddPlainNode(JsonTree::Value node, const JsonPointer& where, Scene& scene, SceneNode* parent);
    SceneNode* AddInstance(JsonTree::Value node, const JsonPointer& where, Scene& scene, SceneNode* parent);
    void AddComponent(SceneNode& node, JsonTree::Value component, const JsonPointer& where);
    void ReadPlacement(SceneNode& node, JsonTree::Value json, const JsonPointer& where);
    void AddId(JsonTree::Value json, const JsonPointer& where, Object& object, std::string* idOut = nullptr);
    void ApplyOverrides(const PendingOverrides& pending);
    Object* Resolve(JsonTree::Value value, ReferenceAccess::Kind kind, const JsonPointer& where) override;

    ContentLibrary& _library;
    Ids _ids;
    std::vector<Instance> _instances;
    std::vector<PendingFields> _fields;
    std::vector<PendingOverrides> _overrides;
};

}  // namespace Kestrel::Engine
