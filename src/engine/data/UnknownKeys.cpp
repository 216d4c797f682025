/*
 * Checks the keys of a data object against the list its reader accepts. Both overloads, one per
 * JSON representation, pass each key to the same helper, which throws at the first stranger.
 */
#include "engine/data/UnknownKeys.h"

#include <algorithm>
#include <string>

#include "engine/data/DataError.h"

namespace Kestrel::Engine {

namespace {

void RejectUnlessKnown(std::string_view key, const JsonPointer& where, std::initializer_list<std::string_view> known) {
    // The search is exact and case-sensitive: with "speed" known, "Speed" is rejected.
    if (std::find(known.begin(), known.end(), key) != known.end()) return;
    std::string reason = "unknown key; the keys here are ";
    for (auto name = known.begin(); name != known.end(); ++name) {
        if (name != known.begin()) reason += ", ";
        reason += *name;
    }
    // The path names the offending key itself, not just the object holding it.
    throw DataError((where / key).Text(), reason);
}

}  // namespace

void RejectUnknownKeys(const Json& object, const JsonPointer& where, std::initializer_list<std::string_view> known) {
    for (const auto& [key, unused] : object.items()) RejectUnlessKnown(key, where, known);
}

void RejectUnknownKeys(const JsonTree::Value& object, const JsonPointer& where,
                       std::initializer_list<std::string_view> known) {
    for (JsonTree::Value member : object) RejectUnlessKnown(member.Key(), where, known);
}

}  // namespace Kestrel::Engine
