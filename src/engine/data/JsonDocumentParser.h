#pragma once

// Turns the text of a data file into JSON, refusing what a reader could not trust.

#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/JsonTree.h"

namespace Kestrel::Engine {

// Parses one JSON document, keeping the file's key order, as a JsonTree
// (cheap to build and free, for readers that walk it once) or as a Json.
// Throws DataError (without the file, which the caller knows):
//  - text that is not JSON: at "line L, column C", "bad JSON: ..." with the
//    parser's reason;
//  - a key given twice in one object (a JSON library would silently keep
//    the last): at the key's pointer, "key given twice";
//  - a number beyond the range of a double: at its pointer, "the number ...
//    is too large".
// Plain text is read by PlainJsonScanner, the rest by nlohmann's parser.
// Linear in the size of the text, however many objects or keys it holds,
// and without recursion, so nesting depth costs heap, never stack.
class JsonDocumentParser {
public:
    static JsonTree ParseTree(std::string_view text);
    static Json Parse(std::string_view text);
};

}  // namespace Kestrel::Engine
