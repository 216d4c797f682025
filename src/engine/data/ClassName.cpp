/*
 * Demangles a run-time type name and strips its qualifiers, keeping the raw spelling when
 * demangling fails.
 */
#include "engine/data/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Kestrel::Engine {

std::string ClassName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc; name already holds a copy.
    std::free(demangled);
    return std::string(UnqualifiedName(name));
}

}  // namespace Kestrel::Engine
