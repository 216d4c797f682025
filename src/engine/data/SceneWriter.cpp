/*
 * Turns a live scene into a JSON document by walking the node tree twice through WriteNode. The
 * first walk discards its output and serves to let Name gather the objects that references point
 * to; NameReferenced then gives ids to those the library has none for, and the second walk writes
 * the result. A node made from a template goes to WriteInstance, which compares it with that
 * template, while other nodes are compared with plain defaults.
 */
#include "engine/data/SceneWriter.h"

#include <cstdint>

#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/JsonFieldWriter.h"
#include "engine/data/Template.h"
#include "engine/math/Quat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

namespace {

Json Vector(const Vec3& v) {
    return Json::array({JsonFieldWriter::Number(v.x), JsonFieldWriter::Number(v.y), JsonFieldWriter::Number(v.z)});
}

// Written through the field writer so rotations read back as they were.
struct Rotation {
    Quat value;
    static void Describe(StructDescription<Rotation>& type) { type.Field("value", &Rotation::value); }
};

// Answers null for any reference, for values written without a document around them: a type's
// defaults and a bare rotation.
class NoReferences final : public ReferenceNamer {
public:
    Json Name(Object&, ReferenceAccess::Kind) override { return Json(); }
};

// Names objects by their place under a root (child indices, then the
// component's index), so a template and a copy of it name alike what lies
// inside them.
class PlaceNamer final : public ReferenceNamer {
public:
    explicit PlaceNamer(const SceneNode& root) : _root(root) {}

    Json Name(Object& target, ReferenceAccess::Kind kind) override {
        if (kind == ReferenceAccess::Kind::Asset) {
            auto* asset = dynamic_cast<DataAsset*>(&target);
            return asset ? Json(asset->GetPath()) : Json();
        }
        const SceneNode* node = dynamic_cast<const SceneNode*>(&target);
        // Stays -1 when the target is a node, which keeps a node apart from the components sitting
        // on it.
        int componentIndex = -1;
        if (auto* component = dynamic_cast<const Component*>(&target)) {
            node = &component->GetNode();
            for (std::size_t i = 0; i < node->GetComponentCount(); ++i)
                if (node->GetComponentAt(i) == component) componentIndex = static_cast<int>(i);
        }
        // The address stands in for a place, so two outside references compare equal exactly when
        // they point to the same object. These names serve for comparison in ChangedFields and do
        // not reach the document.
        if (!node || (node != &_root && !node->IsChildOf(&_root))) return Json{{"outside", reinterpret_cast<std::uintptr_t>(&target)}};
        Json place = Json::array();
        // Climbs from the node to the root, putting indices in front so that they read downwards:
        // child 0 of child 2 gives [2, 0], and the root itself gives an empty array.
        for (const SceneNode* step = node; step != &_root; step = step->GetParent())
            place.insert(place.begin(), step->GetSiblingIndex());
        return Json{{"place", std::move(place)}, {"component", componentIndex}};
    }

private:
    const SceneNode& _root;
};

// Whether a copy still has its template's nodes and components (fields aside).
bool SameShape(const SceneNode& copy, const SceneNode& original) {
    auto liveComponents = [](const SceneNode& node) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < node.GetComponentCount(); ++i) count += node.GetComponentAt(i)->IsRemoved() ? 0 : 1;
        return count;
    };
    // Child counts must agree before the loop below, which indexes the children of both nodes with
    // one range.
    if (copy.GetChildCount() != original.GetChildCount() || liveComponents(copy) != liveComponents(original))
        return false;
    for (std::size_t i = 0; i < copy.GetChildCount(); ++i)
        if (!SameShape(*copy.GetChild(i), *original.GetChild(i))) return false;
    return true;
}

}  // namespace

Json SceneWriter::Write(const Scene& scene) {
    // First pass: learn which objects are referenced, so each gets an id.
    _collecting = true;
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) WriteNode(*scene.GetRoot(i));
    _collecting = false;
    // Ids have to be settled before the second pass, since a reference may be written ahead of the
    // object it names.
    int next = 1;
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) NameReferenced(*scene.GetRoot(i), next);

    Json nodes = Json::array();
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) nodes.push_back(WriteNode(*scene.GetRoot(i)));
    return Json{{"format", 1}, {"nodes", std::move(nodes)}};
}

// New ids in hierarchy order, so the same scene is always written the same.
void SceneWriter::NameReferenced(const SceneNode& node, int& next) {
    auto name = [&](const Object& object) {
        // A node comes before its components and those before its children: if a root's component
        // and its first child are both referenced and have no id yet, they become id1 and id2.
        if (_referenced.contains(&object) && !_library.IdOf(object)) _newIds[&object] = "id" + std::to_string(next++);
    };
    name(node);
    for (std::size_t i = 0; i < node.GetComponentCount(); ++i) name(*node.GetComponentAt(i));
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) NameReferenced(*node.GetChild(i), next);
}

// An id from the library wins over a new one. nullptr means the object has neither, and the
// callers then write no "id" for it.
const std::string* SceneWriter::IdFor(const Object& object) const {
    if (const std::string* id = _library.IdOf(object)) return id;
    auto found = _newIds.find(&object);
    return found == _newIds.end() ? nullptr : &found->second;
}

Json SceneWriter::WriteNode(const SceneNode& node) {
    // An instance is written as a whole here, so its children are not visited by the loop below.
    if (_library.InstanceAt(node)) return WriteInstance(node);
    Json out = Json::object();
    out["name"] = node.GetName();
    if (const std::string* id = IdFor(node)) out["id"] = *id;
    if (!node.IsActiveSelf()) out["active"] = false;
    WritePlacement(out, node, nullptr);
    Json components = Json::array();
    for (std::size_t i = 0; i < node.GetComponentCount(); ++i) {
        const Component& component = *node.GetComponentAt(i);
        if (component.IsRemoved()) continue;
        const DescribedType* type = _library.Types().TypeOf(component);
        if (!type) {
            // Both passes come through here; logging in the second alone gives one warning per
            // component.
            if (!_collecting)
                Log::Warning("{0}: {1} is not a registered component type and is not written", node.GetPath(),
                             _library.Types().NameOf(typeid(component)));
            continue;
        }
        components.push_back(WriteComponent(component, *type));
    }
    if (!components.empty()) out["components"] = std::move(components);
    Json children = Json::array();
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) children.push_back(WriteNode(*node.GetChild(i)));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

Json SceneWriter::WriteComponent(const Component& component, const DescribedType& type) {
    Json out = Json::object();
    out["type"] = type.name;
    if (const std::string* id = IdFor(component)) out["id"] = *id;
    if (!component.IsEnabled()) out["enabled"] = false;
    // Field access takes a non-const object even when it is just read, hence the cast.
    auto& object = const_cast<Component&>(component);
    JsonFieldWriter writer(*this);
    Json fields = writer.WriteFields(type.fields, static_cast<Object*>(&object));
    const Json& defaults = DefaultFields(type);
    Json changed = Json::object();
    for (const auto& [name, value] : fields.items())
        if (!defaults.contains(name) || defaults[name] != value) changed[name] = value;
    if (!changed.empty()) out["fields"] = std::move(changed);
    return out;
}

// The node must be the root of an instance, as WriteNode has checked, because the lookup is
// dereferenced at once.
Json SceneWriter::WriteInstance(const SceneNode& node) {
    const NodeTreeBuilder::Instance& instance = *_library.InstanceAt(node);
    const SceneNode& root = instance.source->Root();
    if (!_collecting && !SameShape(node, root))
        Log::Warning("{0} no longer has the nodes and components of {1}; only its field changes are written",
                     node.GetPath(), instance.source->GetPath());
    Json out = Json::object();
    out["template"] = instance.source->GetPath();
    if (const std::string* id = IdFor(node)) out["id"] = *id;
    if (node.GetName() != root.GetName()) out["name"] = node.GetName();
    // Compared with the template rather than with true, so an active copy of an inactive template
    // root gets an explicit "active": true.
    if (node.IsActiveSelf() != root.IsActiveSelf()) out["active"] = node.IsActiveSelf();
    WritePlacement(out, node, &root);
    Json overrides = Json::object();
    // Pairs a copied object with the template's own through the local id they share, which also
    // becomes the override's key. Nodes are passed over: overrides hold component fields.
    for (const auto& [localId, copy] : instance.localIds) {
        auto* component = dynamic_cast<Component*>(copy);
        auto original = instance.source->Ids().find(localId);
        if (!component || original == instance.source->Ids().end()) continue;
        const DescribedType* type = _library.Types().TypeOf(*component);
        if (!type) continue;
        Json changed = ChangedFields(*type, *component, node, *original->second, root);
        if (!changed.empty()) overrides[localId] = std::move(changed);
    }
    if (!overrides.empty()) out["overrides"] = std::move(overrides);
    return out;
}

// Without a node to compare with, the baseline is zero position, default rotation and unit scale.
// With one it is that node's placement, so a copy at scale 1 of a template at scale 2 does write
// its scale.
void SceneWriter::WritePlacement(Json& out, const SceneNode& node, const SceneNode* like) {
    const Vec3 position = like ? like->GetLocalPosition() : Vec3{};
    const Quat rotation = like ? like->GetLocalRotation() : Quat{};
    const Vec3 scale = like ? like->GetLocalScale() : Vec3{1, 1, 1};
    if (node.GetLocalPosition() != position) out["position"] = Vector(node.GetLocalPosition());
    if (node.GetLocalRotation() != rotation) {
        Rotation written{node.GetLocalRotation()};
        NoReferences none;
        // WriteFields works on described structs, so the rotation travels inside one and is taken
        // out again by its field name.
        out["rotation"] = JsonFieldWriter(none).WriteFields(StructFields<Rotation>(), &written)["value"];
    }
    if (node.GetLocalScale() != scale) out["scale"] = Vector(node.GetLocalScale());
}

// Both sides are written with references named by place under their own root, so a copy pointing
// to its own first child equals a template pointing to its own. A field that differs is written
// again through this writer, which puts document ids in the result or, in the first pass, records
// what the field refers to.
Json SceneWriter::ChangedFields(const DescribedType& type, Component& object, const SceneNode& root,
                                Object& like, const SceneNode& likeRoot) {
    PlaceNamer mineNamer(root);
    PlaceNamer theirsNamer(likeRoot);
    JsonFieldWriter mine(mineNamer);
    JsonFieldWriter theirs(theirsNamer);
    JsonFieldWriter named(*this);
    Json changed = Json::object();
    for (const auto& field : type.fields.Fields())
        if (mine.WriteField(field, static_cast<Object*>(&object)) != theirs.WriteField(field, &like))
            changed[field.name] = named.WriteField(field, static_cast<Object*>(&object));
    return changed;
}

// Writes the fields of a newly created component once per type name and keeps them. The returned
// reference stays valid as more types are added, since a std::map does not move its elements.
const Json& SceneWriter::DefaultFields(const DescribedType& type) {
    auto found = _defaults.find(type.name);
    if (found != _defaults.end()) return found->second;
    std::unique_ptr<Component> fresh = type.createComponent();
    NoReferences none;
    Json fields = JsonFieldWriter(none).WriteFields(type.fields, static_cast<Object*>(fresh.get()));
    return _defaults.emplace(type.name, std::move(fields)).first->second;
}

// Called back by JsonFieldWriter for references. Assets go by path in both passes and need no id;
// one without a path becomes null.
Json SceneWriter::Name(Object& target, ReferenceAccess::Kind kind) {
    if (kind == ReferenceAccess::Kind::Asset) {
        auto* asset = dynamic_cast<DataAsset*>(&target);
        return asset && !asset->GetPath().empty() ? Json(asset->GetPath()) : Json();
    }
    if (_collecting) {
        // The null returned here ends up in output that Write throws away.
        _referenced.insert(&target);
        return Json();
    }
    if (const std::string* id = IdFor(target)) return *id;
    // Reached when the target is neither known to the library nor met by NameReferenced under the
    // scene's roots.
    Log::Warning("A reference to {0} cannot be written: it is not part of the scene's document", target.GetName());
    return Json();
}

}  // namespace Kestrel::Engine
