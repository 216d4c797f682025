#pragma once

// StarRating: the stars a finished level earns for its moves against its par.

namespace Kestrel {

// 3 stars at par (or better), 2 within half as many moves again
// (moves <= par * 1.5), 1 otherwise.
struct StarRating {
    static constexpr int Of(int moves, int par) {
        if (moves <= par) return 3;
        // In whole numbers: moves <= par * 1.5 exactly when 2 * moves <= 3 * par.
        if (2LL * moves <= 3LL * par) return 2;
        return 1;
    }
};

}  // namespace Kestrel
