#pragma once

// The scenes the program can load, by name and by build index.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Engine {

class Scene;

// The scenes the program can load, by name and build index (the order they
// were added). A builder fills an empty scene and answers false when it
// cannot (it logs why); the frame loop then keeps no half-built scene.
class SceneRegistry {
public:
    using Builder = std::function<bool(Scene&)>;

    struct Entry {
        std::string name;
        Builder build;
    };

    // Returns the new scene's build index; a name added twice replaces the builder.
    int Add(std::string name, Builder build);
    const Entry* Find(std::string_view name) const;
    const Entry* At(int buildIndex) const;
    int IndexOf(std::string_view name) const;
    int Count() const { return static_cast<int>(_entries.size()); }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Kestrel::Engine
