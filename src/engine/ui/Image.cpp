/*
 * Names an image's fields for scene data and clamps its fill.
 */
#include "engine/ui/Image.h"

namespace Kestrel::Engine {

void Image::Describe(TypeDescription<Image>& type) {
    type.Field("color", &Image::color);
    type.Field("sprite", &Image::sprite);
    type.Field("fillMethod", &Image::fillMethod);
    type.Field("fillAmount", &Image::fillAmount);
}

// 1.5 becomes 1; not-a-number fails the first comparison.
void Image::SetFillAmount(float amount) { fillAmount = amount > 0 ? (amount < 1 ? amount : 1) : 0; }

}  // namespace Kestrel::Engine
