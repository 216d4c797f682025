#pragma once

// A short piece of a JSON value for messages about it.

#include <cstddef>
#include <string>

#include "engine/data/Json.h"

namespace Kestrel::Engine {

// The value as compact JSON text, cut to at most `longest` bytes (ending in
// "..." when cut, never inside a character). Walks only as much of the
// value as it shows and keeps its own stack, so a value nested 100,000 deep
// costs what its first few levels cost.
std::string JsonExcerpt(const Json& value, std::size_t longest = 40);

// Cuts text to at most `longest` bytes the same way.
std::string ShortenedText(std::string text, std::size_t longest = 40);

}  // namespace Kestrel::Engine
