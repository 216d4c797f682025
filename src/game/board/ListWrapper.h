#pragma once

// A list in a box, so the editor can show and store a list of lists.

#include <vector>

namespace Kestrel {

// A list in a box, so that a list of lists can be shown and stored by the editor.
template <class T>
struct ListWrapper {
    std::vector<T> List;
};

}  // namespace Kestrel
