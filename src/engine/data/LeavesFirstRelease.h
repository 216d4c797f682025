#pragma once

// Frees a parsed document from its leaves up. nlohmann's own destructor
// first moves every nested value of a large document into one growing list,
// whose reallocations cost a 5,000-node scene load milliseconds; emptied
// leaves first, no container is freed while it still holds members.

#include "engine/data/Json.h"

namespace Kestrel::Engine {

// Empties the document to null, leaves first, without recursion (so nesting
// depth costs heap, never stack).
void ReleaseLeavesFirst(Json& document);

// Releases a document that way when the scope ends, however it ends.
class LeavesFirstRelease {
public:
    explicit LeavesFirstRelease(Json& document) : _document(document) {}
    ~LeavesFirstRelease() { ReleaseLeavesFirst(_document); }
    LeavesFirstRelease(const LeavesFirstRelease&) = delete;
    LeavesFirstRelease& operator=(const LeavesFirstRelease&) = delete;

private:
    Json& _document;
};

}  // namespace Kestrel::Engine
