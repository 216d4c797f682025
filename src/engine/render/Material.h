#pragma once

// How a surface looks: a colour and the name of a look (paint, glass,
// rubber, ...) that each front-end maps to its own shading. A material file
// is shared by every renderer that names it, until a renderer asks for its
// own copy (MeshRenderer::GetMaterial).

#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"

namespace Kestrel::Engine {

class Material : public DataAsset {
public:
    static void Describe(TypeDescription<Material>& type) {
        type.Field("color", &Material::color);
        type.Field("look", &Material::look);
    }

    Rgba color = Rgba::White();
    std::string look = "plain";

    std::unique_ptr<Material> Copy() const {
        auto copy = std::make_unique<Material>();
        copy->color = color;
        copy->look = look;
        copy->SetName(GetName());
        return copy;
    }
};

}  // namespace Kestrel::Engine
