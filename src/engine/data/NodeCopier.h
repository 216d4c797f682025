#pragma once

// Copies a node tree with its registered components (templates and instantiation).

#include <unordered_map>
#include <vector>

#include "engine/data/JsonFieldReader.h"
#include "engine/data/ReferenceResolver.h"

namespace Kestrel::Engine {

class Component;
class ComponentTypeRegistry;
class Object;
class Scene;
class SceneNode;

// Copies a node tree with its registered components. The copy keeps the
// original's local placement under its new parent; references to objects
// inside the original point into the copy, references to anything else are
// kept. The copy holds its hooks: the caller releases them (after injecting).
class NodeCopier final : private ReferenceNamer, private ReferenceResolver {
public:
    explicit NodeCopier(const ComponentTypeRegistry& types) : _types(types) {}

    // parent nullptr: a new root node of scene. Without holdHooks the copy
    // relies on a hold that already covers where it is made.
    SceneNode* Copy(const SceneNode& original, Scene& scene, SceneNode* parent, bool holdHooks = true);
    // The copy of a node or component of the last copied tree; nullptr for others.
    Object* CopyOf(const Object& original) const;

private:
    struct ComponentPair {
        Component* original;
        Component* copy;
        const FieldList* fields;
    };

    SceneNode* MirrorNode(const SceneNode& original, Scene& scene, SceneNode* parent, bool holdHooks);
    Json Name(Object& target, ReferenceAccess::Kind kind) override;
    Object* Resolve(JsonTree::Value value, ReferenceAccess::Kind kind, const JsonPointer& where) override;

    const ComponentTypeRegistry& _types;
    std::unordered_map<const Object*, Object*> _copies;
    std::vector<ComponentPair> _components;
    std::vector<Object*> _targets;  // what the written references name, by index
};

}  // namespace Kestrel::Engine
