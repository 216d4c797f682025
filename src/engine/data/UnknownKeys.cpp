#include "engine/data/UnknownKeys.h"

#include <algorithm>
#include <string>

#include "engine/data/DataError.h"

namespace Kestrel::Engine {

void RejectUnknownKeys(const Json& object, const JsonPointer& where, std::initializer_list<std::string_view> known) {
    for (const auto& [key, unused] : object.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        std::string reason = "unknown key; the keys here are ";
        for (auto name = known.begin(); name != known.end(); ++name) {
            if (name != known.begin()) reason += ", ";
            reason += *name;
        }
        throw DataError((where / key).Text(), reason);
    }
}

}  // namespace Kestrel::Engine
