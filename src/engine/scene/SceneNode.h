#pragma once

// A node of the scene tree: transform, parent and children, activity and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace Kestrel::Engine {

class FrameLoop;
class Scene;

// A node of the scene tree: a transform, an active flag, ordered children and
// components. Nodes are made by Scene::CreateNode or CreateChild and owned by
// their parent (or their scene, for root nodes); destruction goes through
// FrameLoop::Destroy, which defers it to the end of the frame.
class SceneNode : public Object {
public:
    ~SceneNode() override;

    // --- hierarchy ---
    Scene& GetScene() const { return *_scene; }
    FrameLoop& Loop() const;
    SceneNode* GetParent() const { return _parent; }
    std::size_t GetChildCount() const { return _children.size(); }
    SceneNode* GetChild(std::size_t index) const { return _children.at(index).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    SceneNode* CreateChild(std::string name);
    // Re-parents this node (nullptr: a root node of its scene). With
    // keepWorldPosition the world position, rotation and scale stay as they
    // are; otherwise the local values are kept.
    void SetParent(SceneNode* parent, bool keepWorldPosition = true);
    bool IsChildOf(const SceneNode* ancestor) const;
    // Finds a descendant by a path of child names: "Pivot/Model".
    SceneNode* Find(std::string_view path) const;
    std::string GetPath() const;

    // --- activity ---
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);
    // Destruction has been requested (it happens at the end of the frame).
    bool IsBeingDestroyed() const { return _beingDestroyed; }

    // --- transform ---
    const Vec3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& position) { _localPosition = position; }
    const Quat& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& rotation) { _localRotation = rotation; }
    Vec3 GetLocalEulerAngles() const { return _localRotation.ToEuler(); }
    void SetLocalEulerAngles(const Vec3& degrees) { _localRotation = Quat::FromEuler(degrees); }
    const Vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& scale) { _localScale = scale; }

    Vec3 GetPosition() const;
    void SetPosition(const Vec3& world);
    Quat GetRotation() const;
    void SetRotation(const Quat& world);
    Vec3 GetEulerAngles() const { return GetRotation().ToEuler(); }
    Vec3 GetLossyScale() const;

    Vec3 Forward() const { return GetRotation() * Vec3{0, 0, 1}; }
    Vec3 Right() const { return GetRotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return GetRotation() * Vec3{0, 1, 0}; }

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return GetRotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return GetRotation().Inverse() * world; }

    // --- components ---
    // Adds a component. Its creation and enabled hooks run at once when the
    // node is active in the hierarchy and no hook hold covers it; otherwise
    // when the node is first activated or the hold is released.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Takes an already made component (the scene loader's factories).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsRemoved()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsRemoved()) out.push_back(t);
        return out;
    }
    // This node and its active descendants, depth first, children in sibling
    // order; includeInactive searches inactive nodes too.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitInHierarchy(includeInactive, [&](const SceneNode& node) {
            found = node.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitInHierarchy(includeInactive, [&](const SceneNode& node) {
            for (T* t : node.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    std::size_t GetComponentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const { return _components.at(index).get(); }

    // --- hook holds (scene loading and template instantiation) ---
    // While a node holds hooks, components added below it stay uncreated.
    void HoldHooks() { _holdsHooks = true; }
    // Ends the hold and runs the creation and enabled hooks that were held.
    void ReleaseHooks();
    bool AreHooksHeld() const;

private:
    friend class Scene;
    friend class FrameLoop;
    friend class Component;

    SceneNode(Scene& scene, std::string name);

    Component* Attach(std::unique_ptr<Component> component);

    // Visits this node and (recursively) its children; visit returns false to stop.
    template <class F>
    bool VisitInHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !IsActiveInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (auto& child : _children)
            if (!child->VisitInHierarchy(includeInactive, visit)) return false;
        return true;
    }

    // The nodes of a child list as handles. A walk that runs hooks goes over
    // this copy, so a hook that re-parents, reorders or destroys nodes of the
    // list cannot make it skip or repeat one; each walk skips the nodes that
    // have left the list meanwhile. A node a hook adds is woken by the call
    // that added it.
    static std::vector<Handle<SceneNode>> Snapshot(const std::vector<std::unique_ptr<SceneNode>>& nodes);
    // Calls visit for every child of the snapshot still under this node.
    template <class F>
    void ForEachChildOf(const std::vector<Handle<SceneNode>>& snapshot, F&& visit) {
        for (const Handle<SceneNode>& handle : snapshot)
            if (SceneNode* child = handle.Get(); child && child->_parent == this) visit(*child);
    }

    // Runs the hooks that activity now calls for, on this subtree.
    void WakeSubtree();
    void SleepSubtree();
    std::unique_ptr<SceneNode> DetachFromParent();
    std::vector<std::unique_ptr<SceneNode>>& Siblings() const;
    void MarkBeingDestroyed();
    void RunDestructionHooks();
    void SetSceneRecursive(Scene& scene);
    void RemoveDeadComponents();

    Scene* _scene;
    SceneNode* _parent = nullptr;
    std::vector<std::unique_ptr<SceneNode>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
    bool _activeSelf = true;
    bool _holdsHooks = false;
    bool _beingDestroyed = false;
};

}  // namespace Kestrel::Engine
