#pragma once

// The name scene files know a C++ type by: its class name.

#include <string>
#include <typeindex>

namespace Kestrel::Engine {

// The type's class name without its namespaces or enclosing classes
// (Kestrel::Game::ExitTile is "ExitTile"). Template arguments are kept.
std::string ClassName(std::type_index type);

template <class T>
std::string ClassName() {
    return ClassName(std::type_index(typeid(T)));
}

}  // namespace Kestrel::Engine
