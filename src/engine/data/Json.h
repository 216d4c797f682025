#pragma once

// Scene data keeps keys in the order they were written, so files written
// back list fields in declaration order.
#include <nlohmann/json.hpp>

namespace Kestrel::Engine {

using Json = nlohmann::ordered_json;

}  // namespace Kestrel::Engine
