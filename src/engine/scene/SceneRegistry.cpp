/*
 * Stores scene builders by name in a list whose positions are the build indices.
 */
#include "engine/scene/SceneRegistry.h"

namespace Kestrel::Engine {

int SceneRegistry::Add(std::string name, Builder build) {
    int index = IndexOf(name);
    if (index >= 0) {
        // Re-adding a name swaps only its builder, so the scene keeps its index.
        _entries[static_cast<std::size_t>(index)].build = std::move(build);
        return index;
    }
    _entries.push_back({std::move(name), std::move(build)});
    return Count() - 1;
}

// An unknown name gives -1, which At rejects with nullptr.
const SceneRegistry::Entry* SceneRegistry::Find(std::string_view name) const { return At(IndexOf(name)); }

const SceneRegistry::Entry* SceneRegistry::At(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= Count()) return nullptr;
    return &_entries[static_cast<std::size_t>(buildIndex)];
}

int SceneRegistry::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace Kestrel::Engine
