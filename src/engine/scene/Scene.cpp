#include "engine/scene/Scene.h"

#include "engine/runtime/FrameLoop.h"

namespace Kestrel::Engine {

Scene::Scene(FrameLoop& loop, std::string name, int buildIndex)
    : _loop(loop), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() { DestroyAllNodes(); }

SceneNode* Scene::CreateNode(std::string name) {
    std::unique_ptr<SceneNode> node(new SceneNode(*this, std::move(name)));
    _roots.push_back(std::move(node));
    return _roots.back().get();
}

SceneNode* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& root : _roots) {
        if (root->GetName() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (SceneNode* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

template <class F>
void Scene::ForEachRootOf(const std::vector<Handle<SceneNode>>& snapshot, F&& visit) {
    for (const Handle<SceneNode>& handle : snapshot)
        if (SceneNode* root = handle.Get(); root && !root->_parent && root->_scene == this) visit(*root);
}

// Over a snapshot of the roots: a hook may move a root under another node.
void Scene::ReleaseHooks() {
    _holdsHooks = false;
    ForEachRootOf(SceneNode::Snapshot(_roots), [](SceneNode& root) {
        if (root._activeSelf && !root._holdsHooks) root.WakeSubtree();
    });
}

// Until every root has run its hooks: a destruction hook may add a root, and
// a destroyed root's handle no longer answers.
void Scene::DestroyAllNodes() {
    for (bool ran = true; ran;) {
        ran = false;
        ForEachRootOf(SceneNode::Snapshot(_roots), [&ran](SceneNode& root) {
            root.RunDestructionHooks();
            ran = true;
        });
    }
    _roots.clear();
}

}  // namespace Kestrel::Engine
