/*
 * Owns one asset per path and hands out raw pointers to it. Load asks the loader for a path not
 * held yet and stores the result through Add, which keeps the asset that came first, so earlier
 * pointers stay valid.
 */
#include "engine/assets/AssetRegistry.h"

#include "engine/core/Log.h"

namespace Kestrel::Engine {

DataAsset* AssetRegistry::Find(std::string_view path) const {
    auto it = _assets.find(path);
    return it == _assets.end() ? nullptr : it->second.get();
}

DataAsset* AssetRegistry::Load(std::string_view path) {
    if (auto* existing = Find(path)) return existing;
    if (!_loader) return nullptr;
    auto asset = _loader(path);
    // A failed load is not remembered, so the next request asks the loader again.
    if (!asset) return nullptr;
    return Add(path, std::move(asset));
}

DataAsset* AssetRegistry::Add(std::string_view path, std::unique_ptr<DataAsset> asset) {
    if (!asset) return Find(path);
    // Replacing would free an asset that scenes still point to.
    if (auto* existing = Find(path)) {
        Log::Error("Asset {0} exists already; the second one is dropped", std::string(path));
        return existing;
    }
    asset->_path = std::string(path);
    DataAsset* raw = asset.get();
    _assets[std::string(path)] = std::move(asset);
    return raw;
}

}  // namespace Kestrel::Engine
