#pragma once

// The name scene files know a C++ type by: its class name.

#include <string>
#include <string_view>
#include <typeindex>

namespace Kestrel::Engine {

// A qualified C++ type name without its namespaces or enclosing classes
// ("Kestrel::Game::ExitTile" is "ExitTile"). Template arguments are kept.
constexpr std::string_view UnqualifiedName(std::string_view name) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

// The type's qualified name as the compiler spells it, read at compile time
// from the function's own signature ("... [with T = Kestrel::Game::ExitTile;
// ...]" from g++, "... [T = Kestrel::Game::ExitTile]" from clang).
template <class T>
constexpr std::string_view QualifiedName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("T = ") + 4;
    constexpr std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

// The name of the type's class: Kestrel::Game::ExitTile is "ExitTile".
template <class T>
constexpr std::string_view ClassName() {
    return UnqualifiedName(QualifiedName<T>());
}

// The same for a type known at run time only.
std::string ClassName(std::type_index type);

}  // namespace Kestrel::Engine
