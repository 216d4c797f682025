#pragma once

// Writes a live scene back as a scene document.

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/data/Json.h"
#include "engine/data/ReferenceResolver.h"

namespace Kestrel::Engine {

class Component;
class ContentLibrary;
class Object;
class Scene;
class SceneNode;
struct DescribedType;

// Writes a scene as a scene document. Values equal to a type's defaults are
// left out, as are node placements and flags at their defaults; nodes made
// from a template are written as the template with the fields that differ
// from it. Ids the loader read are kept; referenced objects without one get
// a new id. A loaded scene written back gives the document it was read from
// (up to defaults spelt out and Euler angles written in [0, 360)).
class SceneWriter final : private ReferenceNamer {
public:
    explicit SceneWriter(const ContentLibrary& library) : _library(library) {}

    Json Write(const Scene& scene);

private:
    void NameReferenced(const SceneNode& node, int& next);
    Json WriteNode(const SceneNode& node);
    Json WriteInstance(const SceneNode& node);
    Json WriteComponent(const Component& component, const DescribedType& type);
    void WritePlacement(Json& out, const SceneNode& node, const SceneNode* like);
    // The fields of object (in the tree under root) that differ from those
    // of like (in the tree under likeRoot), written for this document.
    Json ChangedFields(const DescribedType& type, Component& object, const SceneNode& root, Object& like,
                       const SceneNode& likeRoot);
    const Json& DefaultFields(const DescribedType& type);
    const std::string* IdFor(const Object& object) const;
    Json Name(Object& target, ReferenceAccess::Kind kind) override;

    const ContentLibrary& _library;
    bool _collecting = false;  // the first pass only finds what is referenced
    std::unordered_set<const Object*> _referenced;
    std::unordered_map<const Object*, std::string> _newIds;
    std::map<std::string, Json> _defaults;
};

}  // namespace Kestrel::Engine
