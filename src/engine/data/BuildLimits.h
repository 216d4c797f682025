#pragma once

// How deep and how large one build of content may grow, across the templates it reads.

#include <cstddef>

#include "engine/data/JsonPointer.h"

namespace Kestrel::Engine {

// What one build (a scene, or a template or data asset loaded on its own)
// may make, counted across every template it reads or copies: a limit per
// file would let a chain of files, each within it, nest or multiply without
// bound (60 templates of 250 levels each; 8 files of 10 copies of the next
// make 10^8 nodes). Over a limit, DataError at the place that crossed it.
class BuildLimits {
public:
    // Every walk over the tree recurses; deeper trees only come from a
    // broken or hostile file.
    static constexpr int kMaxDepth = 256;
    // The largest level (50 x 50 cells, 256 vehicles, every template copied)
    // makes about a tenth of this.
    static constexpr std::size_t kMaxNodes = 200000;

    // A new build begins: nothing made, nothing open.
    void Reset() {
        _depth = 0;
        _nodes = 0;
    }

    // A node opens at where (and closes with Leave) and counts as made.
    void Enter(const JsonPointer& where);
    void Leave() { --_depth; }
    // A copy of a tree of nodes made nodes, height levels deep, under the node open now.
    void Copy(std::size_t nodes, int height, const JsonPointer& where);

    int Depth() const { return _depth; }
    std::size_t Nodes() const { return _nodes; }

private:
    void Count(std::size_t nodes, const JsonPointer& where);

    int _depth = 0;
    std::size_t _nodes = 0;
};

}  // namespace Kestrel::Engine
