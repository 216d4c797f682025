/*
 * Implements the scene tree: ownership and order of children, world transforms derived from local
 * ones, and the walks that run component hooks when activity, holds or destruction change. Only
 * local transforms are stored, so a world value is computed through the parent chain on demand.
 * Structural changes finish first and hooks run last, because a hook may itself change the tree.
 * The walks therefore read components by index and children through handles, and the component's
 * Refresh settles which hooks are due.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace Kestrel::Engine {

namespace {

Vec3 DivideComponents(const Vec3& a, const Vec3& b) {
    // A zero divisor gives 0 instead of infinity, so a point mapped back through a flattened axis
    // gets 0 there.
    auto safe = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

Vec3 MultiplyComponents(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

SceneNode::SceneNode(Scene& scene, std::string name) : _scene(&scene) { SetName(std::move(name)); }

SceneNode::~SceneNode() {
    // Components first, while the node they point to is still whole.
    _components.clear();
    _children.clear();
}

FrameLoop& SceneNode::Loop() const { return _scene->Loop(); }

// --- hierarchy ---

std::vector<std::unique_ptr<SceneNode>>& SceneNode::Siblings() const {
    // Roots have no parent, so their list belongs to the scene; _parent and _scene must match the
    // list that really holds the node.
    return _parent ? _parent->_children : _scene->_roots;
}

int SceneNode::GetSiblingIndex() const {
    auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    // Reached when the node is in neither list, as between DetachFromParent and its re-insertion.
    return -1;
}

void SceneNode::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    int current = GetSiblingIndex();
    if (current < 0) return;
    int last = static_cast<int>(siblings.size()) - 1;
    // The target is the final position, counted after removal: in A B C D, moving A to 2 leaves B
    // C D and then gives B C A D. An index of 99 clamps to 3, which is the end of the shortened
    // list.
    int target = std::clamp(index, 0, last);
    auto self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
}

SceneNode* SceneNode::CreateChild(std::string name) {
    std::unique_ptr<SceneNode> child(new SceneNode(*_scene, std::move(name)));
    child->_parent = this;
    _children.push_back(std::move(child));
    return _children.back().get();
}

bool SceneNode::IsChildOf(const SceneNode* ancestor) const {
    // Starts at the parent, so a node is not its own child; SetParent tests that case separately.
    for (const SceneNode* node = _parent; node; node = node->_parent)
        if (node == ancestor) return true;
    return false;
}

// Hands ownership to the caller, who must store the result, or the node is deleted with its
// subtree. The scene pointer stays unchanged.
std::unique_ptr<SceneNode> SceneNode::DetachFromParent() {
    auto& siblings = Siblings();
    int index = GetSiblingIndex();
    if (index < 0) return nullptr;
    auto self = std::move(siblings[static_cast<std::size_t>(index)]);
    siblings.erase(siblings.begin() + index);
    _parent = nullptr;
    return self;
}

void SceneNode::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("Cannot make {0} a child of its own descendant {1}", GetPath(), parent->GetPath());
        return;
    }
    // World values and activity depend on the old ancestors, so they are read before the node is
    // detached.
    const Vec3 worldPosition = GetPosition();
    const Quat worldRotation = GetRotation();
    const Vec3 worldScale = GetLossyScale();
    const bool wasActive = IsActiveInHierarchy();

    auto self = DetachFromParent();
    if (parent) {
        // The scene changes only after detaching, since a root is looked up in the list of its
        // current scene.
        if (&parent->GetScene() != _scene) SetSceneRecursive(parent->GetScene());
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        _scene->_roots.push_back(std::move(self));
    }

    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The local scale is what remains after the new parent's share: world scale 6 under a
        // parent of scale 2 becomes 3.
        _localScale = parent ? DivideComponents(worldScale, parent->GetLossyScale()) : worldScale;
    }

    // Hooks run only on a net change of activity, once the tree and the transform are final.
    const bool isActive = IsActiveInHierarchy();
    if (wasActive && !isActive) SleepSubtree();
    if (!wasActive && isActive) WakeSubtree();
}

// An empty path gives this node itself. Among children of the same name the first is followed, and
// later ones are not tried if the rest of the path fails.
SceneNode* SceneNode::Find(std::string_view path) const {
    const SceneNode* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const SceneNode* next = nullptr;
        for (auto& child : node->_children)
            if (child->GetName() == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneNode*>(node);
}

std::string SceneNode::GetPath() const {
    return _parent ? _parent->GetPath() + "/" + GetName() : GetName();
}

// --- activity ---

bool SceneNode::IsActiveInHierarchy() const {
    for (const SceneNode* node = this; node; node = node->_parent)
        if (!node->_activeSelf) return false;
    return true;
}

void SceneNode::SetActive(bool active) {
    if (active == _activeSelf) return;
    // Under an inactive ancestor both readings are false, so only the flag changes; waking the
    // ancestor later consults it.
    const bool wasActive = IsActiveInHierarchy();
    _activeSelf = active;
    const bool isActive = IsActiveInHierarchy();
    if (wasActive && !isActive) SleepSubtree();
    if (!wasActive && isActive) WakeSubtree();
}

std::vector<Handle<SceneNode>> SceneNode::Snapshot(const std::vector<std::unique_ptr<SceneNode>>& nodes) {
    std::vector<Handle<SceneNode>> snapshot;
    snapshot.reserve(nodes.size());
    for (const auto& node : nodes) snapshot.emplace_back(node.get());
    return snapshot;
}

// Components by index (hooks may add components, never take them out of the
// list during a walk); children from a snapshot (hooks may move them).
void SceneNode::WakeSubtree() {
    // A hook that ran earlier in the walk may have deactivated this node or an ancestor.
    if (!IsActiveInHierarchy()) return;
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Refresh();
    ForEachChildOf(Snapshot(_children), [](SceneNode& child) {
        if (child._activeSelf) child.WakeSubtree();
    });
}

void SceneNode::SleepSubtree() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        Loop().Routines().StopAll(&component);
        component.Refresh();
    }
    ForEachChildOf(Snapshot(_children), [](SceneNode& child) { child.SleepSubtree(); });
}

// A hold on this node, an ancestor or the scene is enough.
bool SceneNode::AreHooksHeld() const {
    for (const SceneNode* node = this; node; node = node->_parent)
        if (node->_holdsHooks) return true;
    return _scene->AreHooksHeld();
}

void SceneNode::ReleaseHooks() {
    _holdsHooks = false;
    // An ancestor's hold still covers this node. Its own flag is already cleared, so the
    // ancestor's release will descend into it if it is active.
    for (const SceneNode* node = _parent; node; node = node->_parent)
        if (node->_holdsHooks) return;
    // An instantiated copy wakes at once even while its scene is still
    // loading, so what it makes during creation is ready for what follows.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Refresh(/*ignoreSceneHold=*/true);
    ForEachChildOf(Snapshot(_children), [](SceneNode& child) {
        if (child._activeSelf && !child._holdsHooks) child.ReleaseHooks();
    });
}

// --- transform ---

Vec3 SceneNode::TransformPoint(const Vec3& local) const {
    // Scale, then rotation, then translation, repeated up to the root. With no rotation, position
    // 10 and scale 2 take local 3 to 16.
    Vec3 inParent = _localPosition + _localRotation * MultiplyComponents(_localScale, local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vec3 SceneNode::InverseTransformPoint(const Vec3& world) const {
    Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes the steps of TransformPoint in reverse order, after the ancestors' transforms are
    // undone: (16 - 10) / 2 gives 3 again.
    return DivideComponents(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

// The local position is already in the parent's space, so the node's own rotation and scale play
// no part.
Vec3 SceneNode::GetPosition() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void SceneNode::SetPosition(const Vec3& world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

Quat SceneNode::GetRotation() const { return _parent ? _parent->GetRotation() * _localRotation : _localRotation; }

void SceneNode::SetRotation(const Quat& world) {
    // Solves world = parent * local for the local rotation.
    _localRotation = _parent ? _parent->GetRotation().Inverse() * world : world;
}

Vec3 SceneNode::GetLossyScale() const {
    return _parent ? MultiplyComponents(_parent->GetLossyScale(), _localScale) : _localScale;
}

// --- components ---

Component* SceneNode::Attach(std::unique_ptr<Component> component) {
    // The owner is set before Refresh, whose hooks may ask for the node.
    component->_node = this;
    _components.push_back(std::move(component));
    // Taken before Refresh: a hook may add components, after which back() would be another one.
    // The pointer survives growth of the list, which moves only the owning pointers.
    Component* raw = _components.back().get();
    raw->Refresh();
    return raw;
}

// Sets flags through the subtree without running hooks.
void SceneNode::MarkBeingDestroyed() {
    _beingDestroyed = true;
    for (auto& child : _children) child->MarkBeingDestroyed();
}

void SceneNode::RunDestructionHooks() {
    _beingDestroyed = true;
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Destroy();
    // The snapshot is taken after this node's components are destroyed, so children added by their
    // hooks are included.
    ForEachChildOf(Snapshot(_children), [](SceneNode& child) { child.RunDestructionHooks(); });
    // Comes last, so handles to this node still answer during the hooks above. Afterwards they
    // give nullptr, though the memory remains until the owner drops it.
    EndLife();
}

void SceneNode::RemoveDeadComponents() {
    // Must not run during an index walk over the components: erasing shifts later ones down, and
    // the walk would skip one.
    std::erase_if(_components, [](const std::unique_ptr<Component>& c) { return c->_state == Component::State::Destroyed; });
}

}  // namespace Kestrel::Engine
