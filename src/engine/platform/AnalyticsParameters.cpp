/*
 * Stores parameters in a plain list searched from the front, which keeps their order. Adding a, b
 * and then a again leaves a, b with a's new value.
 */
#include "engine/platform/AnalyticsParameters.h"

namespace Kestrel::Engine {

// The pointer refers into the list, so a later Add may invalidate it.
const AnalyticsValue* AnalyticsParameters::Find(const std::string& name) const {
    for (auto& [key, value] : _entries)
        if (key == name) return &value;
    return nullptr;
}

AnalyticsParameters& AnalyticsParameters::Put(std::string name, AnalyticsValue value) {
    for (auto& [key, existing] : _entries)
        if (key == name) {
            existing = std::move(value);
            return *this;
        }
    _entries.emplace_back(std::move(name), std::move(value));
    return *this;
}

}  // namespace Kestrel::Engine
