/*
 * Registers the label's text, colour, font size and alignment with its type description, each
 * under its member's own name.
 */
#include "engine/ui/WorldTextLabel.h"

namespace Kestrel::Engine {

void WorldTextLabel::Describe(TypeDescription<WorldTextLabel>& type) {
    type.Field("text", &WorldTextLabel::text);
    type.Field("color", &WorldTextLabel::color);
    type.Field("fontSize", &WorldTextLabel::fontSize);
    type.Field("alignment", &WorldTextLabel::alignment);
}

}  // namespace Kestrel::Engine
