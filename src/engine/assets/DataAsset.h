#pragma once

// The base of configuration objects that exist once per process and survive scene loads.

#include <string>

#include "engine/scene/Object.h"

namespace Kestrel::Engine {

// A configuration object that exists once per process: every scene that
// refers to it by path shares it, and its state survives scene loads.
class DataAsset : public Object {
public:
    const std::string& GetPath() const { return _path; }

private:
    friend class AssetRegistry;
    std::string _path;
};

}  // namespace Kestrel::Engine
