#pragma once

// The base of the components that register a scene's single instances.

#include "engine/scene/Component.h"

namespace Kestrel::Engine {

class DependencyContainer;

// A component with one install step, run once by the scene's context while
// the scene starts, before any component is injected. Derived installers
// register scene objects they reference in their serialized fields.
class Installer : public Component {
public:
    virtual void Install(DependencyContainer& container) = 0;
};

}  // namespace Kestrel::Engine
