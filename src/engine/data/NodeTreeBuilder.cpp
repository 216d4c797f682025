/*
 * Turns the JSON description of a node tree into scene nodes and components in two passes.
 * AddNodes makes the nodes, depth first, copies templates where asked, and records ids in _ids,
 * while component fields and instance overrides are only queued. Finish then sets those queued
 * values, with this object resolving the references JsonFieldReader meets. It has to come after
 * the last AddNodes, because a field may name an id that appears later in the document. The queues
 * hold views into the JsonTree, so the tree must live until Finish is done.
 */
#include "engine/data/NodeTreeBuilder.h"

#include <string_view>

#include "engine/data/BuildLimits.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/NodeCopier.h"
#include "engine/data/Template.h"
#include "engine/data/UnknownKeys.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

namespace {

std::string Quoted(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

std::string String(JsonTree::Value json, const JsonPointer& where) {
    if (!json.IsString()) throw DataError(where.Text(), "expected a string");
    return std::string(json.String());
}

bool Bool(JsonTree::Value json, const JsonPointer& where) {
    if (!json.IsBoolean()) throw DataError(where.Text(), "expected true or false");
    return json.Boolean();
}

}  // namespace

void NodeTreeBuilder::AddNodes(JsonTree::Value nodes, const JsonPointer& where, Scene& scene, SceneNode* parent) {
    if (!nodes.IsArray()) throw DataError(where.Text(), "expected an array of nodes");
    std::size_t i = 0;
    for (JsonTree::Value node : nodes) AddNode(node, where / i++, scene, parent);
}

SceneNode* NodeTreeBuilder::AddNode(JsonTree::Value node, const JsonPointer& where, Scene& scene, SceneNode* parent) {
    if (!node.IsObject()) throw DataError(where.Text(), "expected a node object");
    // The mere presence of the key decides, so a node with "template": null also goes to
    // AddInstance.
    if (node.Contains("template")) return AddInstance(node, where, scene, parent);
    // Counted with the nodes of every template this build reads.
    BuildLimits& limits = _library.Limits();
    limits.Enter(where);
    SceneNode* made = AddPlainNode(node, where, scene, parent);
    limits.Leave();
    return made;
}

SceneNode* NodeTreeBuilder::AddPlainNode(JsonTree::Value node, const JsonPointer& where, Scene& scene,
                                         SceneNode* parent) {
    RejectUnknownKeys(node, where, {"name", "id", "active", "position", "rotation", "scale", "components", "children"});
    const auto name = node.Find("name");
    if (!name) throw DataError(where.Text(), "a node needs a name");
    std::string nodeName = String(*name, where / "name");
    SceneNode* made = parent ? parent->CreateChild(std::move(nodeName)) : scene.CreateNode(std::move(nodeName));
    AddId(node, where, *made);
    ReadPlacement(*made, node, where);
    if (const auto components = node.Find("components")) {
        if (!components->IsArray()) throw DataError((where / "components").Text(), "expected an array of components");
        // Named rather than temporary because each component's pointer refers to this one as its
        // parent.
        const JsonPointer componentsWhere = where / "components";
        std::size_t i = 0;
        for (JsonTree::Value component : *components) AddComponent(*made, component, componentsWhere / i++);
    }
    // Recurses through AddNodes, so the node already has its id, placement and components when its
    // children are made.
    if (const auto children = node.Find("children")) AddNodes(*children, where / "children", scene, made);
    return made;
}

SceneNode* NodeTreeBuilder::AddInstance(JsonTree::Value node, const JsonPointer& where, Scene& scene,
                                        SceneNode* parent) {
    // "components" and "children" are not among an instance's keys: its content comes from the
    // template and is changed through "overrides".
    RejectUnknownKeys(node, where, {"template", "id", "name", "active", "position", "rotation", "scale", "overrides"});
    const Template& source = _library.RequireTemplate(*node.Find("template"), where / "template");
    _library.Limits().Copy(source.NodeCount(), source.Height(), where);

    NodeCopier copier(_library.Types());
    // The copy sleeps with the rest of the document, under its hold.
    SceneNode* root = copier.Copy(source.Root(), scene, parent, /*holdHooks=*/false);
    if (const auto name = node.Find("name")) root->SetName(String(*name, where / "name"));
    std::string id;
    AddId(node, where, *root, &id);
    // Runs after the copy, so a placement key the instance leaves out keeps the value copied from
    // the template's root.
    ReadPlacement(*root, node, where);

    Instance instance{root, &source, {}};
    // Registers each copied object twice: under its local id for this instance's overrides, and
    // under a path for references from the rest of the document. With instance id "door" and local
    // id "hinge", the second key is "door/hinge". An instance without an id gets only the first,
    // so references cannot reach inside it, though its overrides still work.
    for (const auto& [localId, original] : source.Ids()) {
        Object* copy = copier.CopyOf(*original);
        if (!copy) continue;
        instance.localIds.emplace(localId, copy);
        if (!id.empty()) _ids.emplace(id + "/" + localId, copy);
    }
    _instances.push_back(std::move(instance));
    // The instance is remembered by index, which stays right as more instances are added. Keep()
    // spells the pointer out because its parents live in the calls now running and are gone by
    // Finish.
    if (const auto overrides = node.Find("overrides"))
        _overrides.push_back({_instances.size() - 1, *overrides, (where / "overrides").Keep()});
    return root;
}

void NodeTreeBuilder::AddComponent(SceneNode& node, JsonTree::Value component, const JsonPointer& where) {
    if (!component.IsObject()) throw DataError(where.Text(), "expected a component object");
    RejectUnknownKeys(component, where, {"type", "id", "enabled", "fields"});
    const auto typeName = component.Find("type");
    if (!typeName) throw DataError(where.Text(), "a component needs a type");
    std::string name = String(*typeName, where / "type");
    const DescribedType* type = _library.Types().Find(name);
    if (!type) throw DataError((where / "type").Text(), "unknown component type " + Quoted(name));
    if (!type->createComponent) throw DataError((where / "type").Text(), name + " is not a component type");
    Component* made = node.AddComponent(type->createComponent());
    AddId(component, where, *made);
    if (const auto enabled = component.Find("enabled")) made->SetEnabled(Bool(*enabled, where / "enabled"));
    // Queued rather than read here, since a field may refer to a node or component not yet made.
    if (const auto fields = component.Find("fields")) _fields.push_back({made, type, *fields, (where / "fields").Keep()});
}

// Sets only the keys present and leaves the rest of the node's placement as it was. These values
// hold no references, so they need not wait for Finish.
void NodeTreeBuilder::ReadPlacement(SceneNode& node, JsonTree::Value json, const JsonPointer& where) {
    JsonFieldReader reader(_library.Types(), *this);
    if (const auto position = json.Find("position")) {
        Vec3 value;
        reader.Read(value, *position, where / "position");
        node.SetLocalPosition(value);
    }
    if (const auto rotation = json.Find("rotation")) {
        Quat value;
        reader.Read(value, *rotation, where / "rotation");
        node.SetLocalRotation(value);
    }
    if (const auto scale = json.Find("scale")) {
        Vec3 value;
        reader.Read(value, *scale, where / "scale");
        node.SetLocalScale(value);
    }
    if (const auto active = json.Find("active")) node.SetActive(Bool(*active, where / "active"));
}

// Registers the object under its "id", if it has one; without one, idOut is left untouched.
void NodeTreeBuilder::AddId(JsonTree::Value json, const JsonPointer& where, Object& object, std::string* idOut) {
    const auto id = json.Find("id");
    if (!id) return;
    std::string text = String(*id, where / "id");
    // Refusing '/' keeps written ids apart from the "instance/local" keys AddInstance makes.
    if (text.empty() || text.find('/') != std::string::npos)
        throw DataError((where / "id").Text(), "an id must be a non-empty name without '/'");
    // emplace leaves an existing entry alone and reports false, which is how a repeated id shows.
    if (!_ids.emplace(text, &object).second)
        throw DataError((where / "id").Text(), "id " + Quoted(text) + " is used twice");
    if (idOut) *idOut = text;
}

void NodeTreeBuilder::Finish() {
    JsonFieldReader reader(_library.Types(), *this);
    for (const auto& pending : _fields)
        reader.ReadFields(pending.type->fields, static_cast<Object*>(pending.component), pending.fields, pending.where,
                          pending.type->name);
    for (const auto& pending : _overrides) ApplyOverrides(pending);
}

// Sets fields on the copies belonging to one instance, so the template and its other instances are
// unaffected. Fields an override leaves out keep their copied values.
void NodeTreeBuilder::ApplyOverrides(const PendingOverrides& pending) {
    if (!pending.overrides.IsObject()) throw DataError(pending.where.Text(), "expected an object of component ids");
    const Instance& instance = _instances[pending.instance];
    JsonFieldReader reader(_library.Types(), *this);
    for (JsonTree::Value fields : pending.overrides) {
        const std::string_view localId = fields.Key();
        JsonPointer where = pending.where / localId;
        auto found = instance.localIds.find(localId);
        // An id that belongs to a node fails the cast and gets the same error as an unknown id.
        auto* component = found == instance.localIds.end() ? nullptr : dynamic_cast<Component*>(found->second);
        if (!component)
            throw DataError(where.Text(), "the template has no component with id " + Quoted(localId));
        const DescribedType* type = _library.Types().TypeOf(*component);
        // ReadFields takes a void*, which drops the type, so the component is first converted to
        // Object*, the same base that Finish passes.
        reader.ReadFields(type->fields, static_cast<Object*>(component), fields, where, type->name);
    }
}

// Called back by JsonFieldReader for each reference. Assets come from the library; any other kind
// is looked up in _ids, by a plain id such as "lamp" or a path such as "door/hinge".
Object* NodeTreeBuilder::Resolve(JsonTree::Value value, ReferenceAccess::Kind kind, const JsonPointer& where) {
    if (kind == ReferenceAccess::Kind::Asset) return &_library.RequireAsset(value, where);
    if (!value.IsString()) throw DataError(where.Text(), "expected a local id");
    auto found = _ids.find(value.String());
    if (found == _ids.end()) throw DataError(where.Text(), "no node or component with id " + Quoted(value.String()));
    return found->second;
}

}  // namespace Kestrel::Engine
