#pragma once

// The check that an object of a data file holds only the keys its reader knows.

#include <initializer_list>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/JsonTree.h"

namespace Kestrel::Engine {

// Throws DataError at the first key of object (in file order) that is not
// among known: "unknown key; the keys here are a, b, c". A misspelt key
// would otherwise be ignored and its value silently lost.
void RejectUnknownKeys(const Json& object, const JsonPointer& where, std::initializer_list<std::string_view> known);
void RejectUnknownKeys(const JsonTree::Value& object, const JsonPointer& where,
                       std::initializer_list<std::string_view> known);

}  // namespace Kestrel::Engine
