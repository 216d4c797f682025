/*
 * Copies a live node tree into the parent's scene and finds the copy of one wanted object through
 * the copier; unlike the container's Instantiate, it injects nothing itself.
 */
#include "engine/data/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/NodeCopier.h"
#include "engine/runtime/FrameLoop.h"

namespace Kestrel::Engine {

Object* InstantiateAndFind(const SceneNode& original, SceneNode& parent, const Object& wanted) {
    ContentLibrary* library = ContentLibrary::Of(parent.Loop());
    if (!library) {
        Log::Error("{0} cannot be copied: no content library serves this frame loop", original.GetPath());
        return nullptr;
    }
    NodeCopier copier(library->Types());
    SceneNode* copy = copier.Copy(original, parent.GetScene(), &parent);
    Object* found = copier.CopyOf(wanted);
    copy->ReleaseHooks();
    return found;
}

SceneNode* Instantiate(const SceneNode& original, SceneNode& parent) {
    // The wanted object is the original node, so the result is a SceneNode or null.
    return static_cast<SceneNode*>(InstantiateAndFind(original, parent, original));
}

}  // namespace Kestrel::Engine
