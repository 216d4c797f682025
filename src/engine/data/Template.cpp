/*
 * Keeps a prototype tree in a private scene whose hooks stay held, measures it once in SetRoot(),
 * and makes each instance with a fresh NodeCopier.
 */
#include "engine/data/Template.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/data/NodeCopier.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

Template::Template(FrameLoop& loop, const ComponentTypeRegistry& types)
    : _types(types), _prototypes(std::make_unique<Scene>(loop, "", -1)) {
    _prototypes->HoldHooks();  // for good
}

Template::~Template() = default;

void Template::SetRoot(SceneNode* root, std::map<std::string, Object*, std::less<>> ids) {
    _root = root;
    _ids = std::move(ids);
    // Measured once, without recursion, for the limits of the builds that copy it.
    _nodeCount = 0;
    _height = 0;
    // Levels start at 1, so a root with two leaf children gives _nodeCount 3 and _height 2; root
    // must not be null.
    std::vector<std::pair<const SceneNode*, int>> open{{root, 1}};
    while (!open.empty()) {
        const auto [node, level] = open.back();
        open.pop_back();
        ++_nodeCount;
        _height = std::max(_height, level);
        for (std::size_t i = 0; i < node->GetChildCount(); ++i) open.emplace_back(node->GetChild(i), level + 1);
    }
}

SceneNode* Template::Instantiate(SceneNode& parent) const {
    NodeCopier copier(_types);
    // Needs SetRoot() to have run: _root is null until then.
    SceneNode* copy = copier.Copy(*_root, parent.GetScene(), &parent);
    // Comes after Copy() has returned, so hooks that run now find the whole tree in place.
    copy->ReleaseHooks();
    return copy;
}

SceneNode* Template::Instantiate(Scene& scene) const {
    NodeCopier copier(_types);
    SceneNode* copy = copier.Copy(*_root, scene, nullptr);
    copy->ReleaseHooks();
    return copy;
}

}  // namespace Kestrel::Engine
