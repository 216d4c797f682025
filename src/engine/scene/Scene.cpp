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

void Scene::ReleaseHooks() {
    _holdsHooks = false;
    for (std::size_t i = 0; i < _roots.size(); ++i)
        if (_roots[i]->_activeSelf && !_roots[i]->_holdsHooks) _roots[i]->WakeSubtree();
}

void Scene::DestroyAllNodes() {
    for (std::size_t i = 0; i < _roots.size(); ++i) _roots[i]->RunDestructionHooks();
    _roots.clear();
}

}  // namespace Kestrel::Engine
