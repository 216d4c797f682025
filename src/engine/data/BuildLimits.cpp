/*
 * Keeps the running depth and node count of a build and tests each step before recording it, so a
 * DataError leaves both counters within their limits.
 */
#include "engine/data/BuildLimits.h"

#include <string>

#include "engine/data/DataError.h"

namespace Kestrel::Engine {

namespace {

[[noreturn]] void TooDeep(const JsonPointer& where) {
    throw DataError(where.Text(), "nodes are nested more than " + std::to_string(BuildLimits::kMaxDepth) + " deep");
}

}  // namespace

void BuildLimits::Enter(const JsonPointer& where) {
    if (_depth >= kMaxDepth) TooDeep(where);
    // Counts before deepening, so a throw here leaves the depth unchanged and no Leave is owed.
    Count(1, where);
    ++_depth;
}

void BuildLimits::Copy(std::size_t nodes, int height, const JsonPointer& where) {
    // Compares with the room left: at depth 250 a copy 6 levels high fits and one of 7 throws.
    if (height > kMaxDepth - _depth) TooDeep(where);
    Count(nodes, where);
}

void BuildLimits::Count(std::size_t nodes, const JsonPointer& where) {
    if (nodes > kMaxNodes - _nodes)
        throw DataError(where.Text(), "the build makes more than " + std::to_string(kMaxNodes) +
                                          " nodes (counted across templates and their copies)");
    _nodes += nodes;
}

}  // namespace Kestrel::Engine
