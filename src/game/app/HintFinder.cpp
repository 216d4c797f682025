/*
 * Turns a board into one hint for the player, a slice of search at a time. Start leaves either a
 * ready hint or a search, never both; Step hands out the first or advances the second and words
 * its answer through HintOf. Delivering a hint empties the finder, so each Start yields at most
 * one. Find runs the same pair in a loop.
 */
#include "game/app/HintFinder.h"

#include <limits>

#include "engine/data/EnumNames.h"
#include "game/app/BoardStateReader.h"
#include "game/movement/BoardSolver.h"

namespace Kestrel {

namespace {

HintFinder::Hint HintOf(const BoardSolver::Answer& answer) {
    HintFinder::Hint hint;
    switch (answer.verdict) {
        case BoardSolver::Verdict::Solved: {
            // Must come before front(), which needs at least one swipe.
            if (answer.swipes.empty()) {
                hint.kind = HintFinder::Kind::Cleared;
                hint.message = "The board is clear";
                break;
            }
            hint.kind = HintFinder::Kind::Swipe;
            hint.swipe = answer.swipes.front();
            // Counts the hinted swipe itself: an answer of three swipes reads "3 to go".
            hint.swipesLeft = static_cast<int>(answer.swipes.size());
            hint.message = std::string("Hint: swipe ")
                               .append(Engine::EnumName(hint.swipe))
                               .append(", ")
                               .append(std::to_string(hint.swipesLeft))
                               .append(" to go");
            break;
        }
        case BoardSolver::Verdict::CannotBeFinished:
            hint.kind = HintFinder::Kind::Restart;
            hint.message = "This board can no longer be cleared: restart the level";
            break;
        case BoardSolver::Verdict::OutOfBudget:
            hint.kind = HintFinder::Kind::TooLarge;
            hint.message = "No hint for this board";
            break;
    }
    return hint;
}

BoardSolver::Options HintOptions() {
    BoardSolver::Options options;
    options.maxStates = HintFinder::kStateBudget;
    return options;
}

}  // namespace

HintFinder::HintFinder() = default;
// Defined here because the header only forward-declares BoardSearch, and unique_ptr needs the
// complete type to delete it.
HintFinder::~HintFinder() = default;

void HintFinder::Start(const BoardState& board) {
    _ready.reset();
    _search.reset();
    if (board.IsCleared()) {
        BoardSolver::Answer nothingToDo;
        nothingToDo.verdict = BoardSolver::Verdict::Solved;
        _ready = HintOf(nothingToDo);
        return;
    }
    _search = std::make_unique<BoardSearch>(board, HintOptions());
}

void HintFinder::Start(const LevelScene& scene) { Start(BoardStateReader::Read(scene)); }

void HintFinder::Cancel() {
    _search.reset();
    _ready.reset();
}

// A ready hint still counts, so a caller polling this keeps stepping until it has collected it.
bool HintFinder::IsSearching() const { return _search != nullptr || _ready.has_value(); }

std::optional<HintFinder::Hint> HintFinder::Step() {
    if (_ready) {
        std::optional<Hint> hint = std::move(_ready);
        // A moved-from optional still holds a value; without the reset the next Step would deliver
        // again.
        _ready.reset();
        return hint;
    }
    if (!_search || !_search->Step(kExpansionsPerFrame)) return std::nullopt;
    // The answer is taken while the search that produced it still exists.
    Hint hint = HintOf(_search->Result());
    _search.reset();
    return hint;
}

HintFinder::Hint HintFinder::Find(const BoardState& board) {
    HintFinder finder;
    finder.Start(board);
    // Start has left a hint or a search, so the loop waits on real work, which the state budget
    // bounds.
    for (;;)
        if (std::optional<Hint> hint = finder.Step()) return *hint;
}

HintFinder::Hint HintFinder::Find(const LevelScene& scene) { return Find(BoardStateReader::Read(scene)); }

}  // namespace Kestrel
