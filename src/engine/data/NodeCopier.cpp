/*
 * Copies a tree in two passes. MirrorNode first makes the nodes and components and records which
 * copy belongs to which original; Copy then writes each component's fields as JSON and reads them
 * back into its copy. On the way, Name turns a reference into an index into _targets and Resolve
 * turns the index back into an object. The passes cannot be merged, since a field may refer to a
 * node made later.
 */
#include "engine/data/NodeCopier.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonFieldWriter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

SceneNode* NodeCopier::Copy(const SceneNode& original, Scene& scene, SceneNode* parent, bool holdHooks) {
    // Cleared at the start rather than the end, so that CopyOf still answers after Copy returns.
    _copies.clear();
    _components.clear();
    _targets.clear();
    SceneNode* root = MirrorNode(original, scene, parent, holdHooks);

    JsonFieldWriter writer(*this);
    JsonFieldReader reader(_types, *this);
    JsonTree fields;
    for (const auto& pair : _components) {
        fields.Assign(writer.WriteFields(*pair.fields, static_cast<Object*>(pair.original)));
        reader.ReadFields(*pair.fields, static_cast<Object*>(pair.copy), fields.Root(), JsonPointer(), {});
    }
    return root;
}

SceneNode* NodeCopier::MirrorNode(const SceneNode& original, Scene& scene, SceneNode* parent, bool holdHooks) {
    SceneNode* copy = parent ? parent->CreateChild(original.GetName()) : scene.CreateNode(original.GetName());
    if (holdHooks) copy->HoldHooks();
    _copies[&original] = copy;
    copy->SetLocalPosition(original.GetLocalPosition());
    copy->SetLocalRotation(original.GetLocalRotation());
    copy->SetLocalScale(original.GetLocalScale());
    copy->SetActive(original.IsActiveSelf());
    for (std::size_t i = 0; i < original.GetComponentCount(); ++i) {
        Component* component = original.GetComponentAt(i);
        // Components left out here or below get no entry in _copies, so references to them keep
        // pointing at the original.
        if (component->IsRemoved()) continue;
        const DescribedType* type = _types.TypeOf(*component);
        if (!type || !type->createComponent) {
            Log::Warning("{0}: {1} is not a registered component type and is left out of the copy",
                         original.GetPath(), _types.NameOf(typeid(static_cast<const Component&>(*component))));
            continue;
        }
        Component* made = copy->AddComponent(type->createComponent());
        made->SetEnabled(component->IsEnabled());
        _copies[component] = made;
        _components.push_back({component, made, &type->fields});
    }
    // Children never take a hold of their own; the one on the topmost copy, or the caller's,
    // covers them.
    for (std::size_t i = 0; i < original.GetChildCount(); ++i) MirrorNode(*original.GetChild(i), scene, copy, false);
    return copy;
}

Object* NodeCopier::CopyOf(const Object& original) const {
    auto found = _copies.find(&original);
    return found == _copies.end() ? nullptr : found->second;
}

Json NodeCopier::Name(Object& target, ReferenceAccess::Kind) {
    _targets.push_back(&target);
    // The index of the target just added, 0 for the first. An object named twice gets two indices,
    // which both lead to it.
    return _targets.size() - 1;
}

Object* NodeCopier::Resolve(JsonTree::Value value, ReferenceAccess::Kind, const JsonPointer& where) {
    if (value.Kind() != Json::value_t::number_unsigned || value.Unsigned() >= _targets.size())
        throw DataError(where.Text(), "not a reference of this copy");
    Object* target = _targets[value.Unsigned()];
    Object* copy = CopyOf(*target);
    // No copy means the target lies outside the copied tree or was left out, so the reference
    // stays as it was.
    return copy ? copy : target;
}

}  // namespace Kestrel::Engine
