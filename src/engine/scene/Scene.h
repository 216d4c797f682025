#pragma once

// One loaded scene: its root nodes, their lookup and the hold on its hooks while it loads.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

class FrameLoop;

// One loaded scene: its root nodes in order, its name and build index.
class Scene {
public:
    Scene(FrameLoop& loop, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    FrameLoop& Loop() const { return _loop; }
    const std::string& GetName() const { return _name; }
    int GetBuildIndex() const { return _buildIndex; }

    SceneNode* CreateNode(std::string name);
    std::size_t GetRootCount() const { return _roots.size(); }
    SceneNode* GetRoot(std::size_t index) const { return _roots.at(index).get(); }
    // Finds a node by path from the roots: "Board/Ground".
    SceneNode* Find(std::string_view path) const;

    // Components of a kind on active nodes, roots in order, each depth first.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& root : _roots)
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : _roots)
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // While the scene holds hooks, no component in it is created; releasing
    // runs the held creation and enabled hooks in hierarchy order.
    void HoldHooks() { _holdsHooks = true; }
    void ReleaseHooks();
    bool AreHooksHeld() const { return _holdsHooks; }

private:
    friend class SceneNode;
    friend class FrameLoop;

    // Destroys every node now, running their hooks (used when the scene is replaced).
    void DestroyAllNodes();
    // Calls visit for every node of the snapshot that is still a root here.
    template <class F>
    void ForEachRootOf(const std::vector<Handle<SceneNode>>& snapshot, F&& visit);

    FrameLoop& _loop;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<SceneNode>> _roots;
    bool _holdsHooks = false;
};

}  // namespace Kestrel::Engine
