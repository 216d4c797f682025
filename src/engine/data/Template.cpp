/*
 * Keeps a template's node tree in a private scene with its hooks held, and copies that tree under
 * a parent or into a scene.
 */
#include "engine/data/Template.h"

#include "engine/data/NodeCopier.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

Template::Template(FrameLoop& loop, const ComponentTypeRegistry& types)
    : _types(types), _prototypes(std::make_unique<Scene>(loop, "", -1)) {
    _prototypes->HoldHooks();  // for good
}

Template::~Template() = default;

// Must run before Root or Instantiate, which dereference the root unchecked.
void Template::SetRoot(SceneNode* root, std::map<std::string, Object*, std::less<>> ids) {
    _root = root;
    _ids = std::move(ids);
}

SceneNode* Template::Instantiate(SceneNode& parent) const {
    NodeCopier copier(_types);
    SceneNode* copy = copier.Copy(*_root, parent.GetScene(), &parent);
    // Released after Copy returns, so hooks meet a finished tree.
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
