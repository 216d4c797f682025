#pragma once

// Copies of a live node tree under a new parent, keeping the original's local placement.

#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

// A copy of a live node tree (say, a container authored in the scene that
// serves as the template for more) under parent, keeping the original's
// local placement; references inside the tree point into the copy, others
// are kept. Its hooks run at once where parent is awake. Needs the frame
// loop's ContentLibrary (for the component types); nullptr after logging
// when there is none.
SceneNode* Instantiate(const SceneNode& original, SceneNode& parent);

// Copies original's tree and answers the copy of wanted, one of its nodes or
// components.
Object* InstantiateAndFind(const SceneNode& original, SceneNode& parent, const Object& wanted);

// The copy of a component's node tree; answers the copy of the component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, SceneNode& parent) {
    return dynamic_cast<T*>(InstantiateAndFind(original.GetNode(), parent, original));
}

}  // namespace Kestrel::Engine
