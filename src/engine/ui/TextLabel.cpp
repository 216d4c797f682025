/*
 * Names a text label's fields, so its content and look can be described as data.
 */
#include "engine/ui/TextLabel.h"

namespace Kestrel::Engine {

void TextLabel::Describe(TypeDescription<TextLabel>& type) {
    type.Field("text", &TextLabel::text);
    type.Field("color", &TextLabel::color);
    type.Field("fontSize", &TextLabel::fontSize);
    type.Field("alignment", &TextLabel::alignment);
}

}  // namespace Kestrel::Engine
