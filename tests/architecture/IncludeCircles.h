#pragma once

// The circles of includes among the classes under a source folder.

#include <filesystem>
#include <string>
#include <vector>

namespace Kestrel::Testing {

// A class is the .h and .cpp of one name (engine/data/SceneWriter); it uses
// another when either of its files includes the other's header. A circle is
// a set of classes each of which reaches all the others that way: none of
// them can be understood, tested or moved without the rest. Includes are
// resolved as the include check resolves them (beside the file, else under
// the source folder); headers outside it are left out.
class IncludeCircles {
public:
    // Every circle, as its classes joined by " <-> " in name order; the
    // circles in name order too.
    static std::vector<std::string> Find(const std::filesystem::path& sourceRoot);
};

}  // namespace Kestrel::Testing
