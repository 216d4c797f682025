#pragma once

// The process's data assets by path, shared by every scene that names them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"

namespace Kestrel::Engine {

// The process's data assets by path. An asset is made once (by the loader on
// first request, or created in memory) and then shared until the registry goes.
class AssetRegistry {
public:
    // Makes the asset for a path that has none yet; answers nullptr (after
    // logging why) when it cannot.
    using Loader = std::function<std::unique_ptr<DataAsset>(std::string_view path)>;

    void SetLoader(Loader loader) { _loader = std::move(loader); }

    DataAsset* Find(std::string_view path) const;
    // Finds the asset or asks the loader for it.
    DataAsset* Load(std::string_view path);
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }
    // Creates an asset in memory under a path (replacing nothing: an existing
    // asset of that path is returned if it has the type).
    template <class T>
    T* Create(std::string_view path) {
        if (auto* existing = Find(path)) return dynamic_cast<T*>(existing);
        auto asset = std::make_unique<T>();
        T* raw = asset.get();
        Add(path, std::move(asset));
        return raw;
    }
    // Takes an asset made elsewhere. A path that has an asset keeps it (the
    // new one is dropped with an error): assets are never replaced.
    DataAsset* Add(std::string_view path, std::unique_ptr<DataAsset> asset);
    std::size_t Count() const { return _assets.size(); }

private:
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> _assets;
    Loader _loader;
};

}  // namespace Kestrel::Engine
