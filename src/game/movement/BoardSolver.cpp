#include "game/movement/BoardSolver.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <variant>

#include "game/movement/BitBoardSlide.h"
#include "game/movement/BoardSlide.h"
#include "game/movement/CellMask.h"

namespace Kestrel {

namespace {

// The multiplication carries a bit's influence only upwards, so the high half is folded back into
// the low half before the next word comes in.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 32);
}

// The rules as written (BoardSlide over SlideRules): a state is the sorted
// list of cells per colour, as T (uint8_t or uint16_t), kGone for a vehicle
// that has left. For any board.
template <class T>
class CellListSuccessors {
public:
    using Word = T;
    // As the largest value of T it sorts behind every cell, so states that differ only in which
    // vehicle of a colour has left encode alike. No cell index may equal it.
    static constexpr T kGone = std::numeric_limits<T>::max();

    // The slide is built from the reordered copy, not from `board`, so _layout has to be declared
    // before _slide. Groups are half-open ranges of state positions: colours 2, 2, 5 give {2, 0,
    // 2} and {5, 2, 3}.
    explicit CellListSuccessors(const BoardState& board) : _layout(Reordered(board)), _slide(_layout) {
        for (int v = 1; v <= _slide.Board().VehicleCount(); ++v) {
            const int color = static_cast<int>(_slide.Board().ColorOf(v));
            if (_groups.empty() || _groups.back().color != color) _groups.push_back({color, v - 1, v - 1});
            _groups.back().end = v;
        }
    }

    std::size_t Width() const { return static_cast<std::size_t>(_slide.Board().VehicleCount()); }

    void Start(T* state) {
        for (int v = 1; v <= _slide.Board().VehicleCount(); ++v)
            state[v - 1] = Encode(_slide.Board().PositionOf(v));
        Canonical(state);
    }

    // When nothing changed, `to` is left as it was and must not be read as a state.
    bool Play(const T* from, MoveDirection swipe, T* to, std::vector<bool>& exitsUsed) {
        Load(from);
        if (!_slide.Play(swipe)) return false;
        for (int v = 1; v <= _slide.Board().VehicleCount(); ++v) {
            const int exit = _slide.ExitTaking(v);
            if (exit >= 0) exitsUsed[static_cast<std::size_t>(exit)] = true;
            to[v - 1] = _slide.Board().IsOnBoard(v) ? Encode(_slide.Board().PositionOf(v)) : kGone;
        }
        Canonical(to);
        return true;
    }

    bool IsEmpty(const T* state) const {
        return std::all_of(state, state + Width(), [](T cell) { return cell == kGone; });
    }

    std::uint64_t Hash(const T* state) const {
        std::uint64_t hash = 0x2545F4914F6CDD1Dull;
        for (std::size_t i = 0; i < Width(); ++i) hash = Mix(hash, state[i]);
        return hash;
    }

private:
    struct Group {
        int color;
        int begin;
        int end;
    };

    // The board with its vehicles on board sorted by colour (file order
    // within a colour), so each colour is one stretch of the encoding.
    static BoardState Reordered(const BoardState& board) {
        BoardState layout = board;
        std::vector<BoardState::Vehicle>& vehicles = layout.Vehicles();
        // Vehicles off board are dropped first, so the slide's vehicle count is also the width of
        // a state.
        std::erase_if(vehicles, [](const BoardState::Vehicle& v) { return !v.onBoard; });
        std::stable_sort(vehicles.begin(), vehicles.end(), [](const auto& a, const auto& b) {
            return static_cast<int>(a.color) < static_cast<int>(b.color);
        });
        return layout;
    }

    T Encode(Engine::Vec2i cell) const { return static_cast<T>(_layout.IndexOf(cell)); }

    // Insertion sort: a swipe keeps most of a colour's cells in order.
    void Canonical(T* state) const {
        // Sorting stays within a colour, because only vehicles of one colour are interchangeable.
        // For example 7, 3, kGone becomes 3, 7, kGone.
        for (const Group& g : _groups) {
            for (int i = g.begin + 1; i < g.end; ++i) {
                const T cell = state[i];
                int j = i;
                for (; j > g.begin && state[j - 1] > cell; --j) state[j] = state[j - 1];
                state[j] = cell;
            }
        }
    }

    void Load(const T* state) {
        CompactSlideBoard& board = _slide.Board();
        // All vehicles are lifted before any is put down: after sorting, a vehicle may be given a
        // cell where another one still stands. Those marked kGone simply stay off.
        for (int v = 1; v <= board.VehicleCount(); ++v) board.TakeOff(v);
        for (int v = 1; v <= board.VehicleCount(); ++v) {
            const T cell = state[v - 1];
            if (cell != kGone) board.MoveTo(v, _layout.CellOf(cell));
        }
    }

    BoardState _layout;
    BoardSlide _slide;
    std::vector<Group> _groups;
};

// The bit-board form of the same rules (BitBoardSlide): a state is one cell
// mask per colour, which holds exactly what the sorted cell lists hold, so
// the search sees the same states in the same order.
template <int Words>
class MaskSuccessors {
public:
    using Word = CellMask<Words>;

    // The board must pass BitBoardSlide's Supports, which MasksFit checks beforehand. The copy is
    // kept because Start reads the vehicles from it.
    explicit MaskSuccessors(const BoardState& board) : _board(board), _slide(board) {}

    std::size_t Width() const { return static_cast<std::size_t>(_slide.ColorCount()); }
    void Start(Word* state) const { _slide.Start(_board, state); }
    bool Play(const Word* from, MoveDirection swipe, Word* to, std::vector<bool>& exitsUsed) const {
        return _slide.Play(from, swipe, to, exitsUsed);
    }
    // A board without vehicles has width 0 and counts as empty, which makes the start itself a
    // solution with no swipes.
    bool IsEmpty(const Word* state) const {
        return std::none_of(state, state + Width(), [](const Word& mask) { return mask.Any(); });
    }
    std::uint64_t Hash(const Word* state) const {
        std::uint64_t hash = 0x2545F4914F6CDD1Dull;
        for (std::size_t i = 0; i < Width(); ++i)
            for (std::uint64_t word : state[i].words) hash = Mix(hash, word);
        return hash;
    }

private:
    BoardState _board;
    BitBoardSlide<Words> _slide;
};

// The states a search has seen, with the swipe and the state each was
// reached from, in blocks of equal size that never move: growing copies
// nothing and holds at most one block more than the states need, so the
// store knows what it holds (Bytes) and what a growth would add before it
// grows.
template <class Word>
class StateStore {
public:
    explicit StateStore(std::size_t width) : _width(std::max<std::size_t>(width, 1)) {
        const std::size_t stateBytes = _width * sizeof(Word) + sizeof(std::size_t) + sizeof(std::uint8_t);
        while (_shift < 12 && (std::size_t{2} << _shift) * stateBytes <= kBlockBytes) ++_shift;
        _blockBytes = (std::size_t{1} << _shift) * stateBytes;
    }

    std::size_t Size() const { return _size; }
    std::size_t Bytes() const { return _blocks.size() * _blockBytes + _blocks.capacity() * sizeof(Block); }
    // What the next Add takes beyond Bytes(): a new block, when the last is full.
    std::size_t GrowthOfNextAdd() const {
        if ((_size & Mask()) != 0) return 0;
        const std::size_t pointers =
            _blocks.size() < _blocks.capacity() ? 0 : std::max<std::size_t>(_blocks.size(), 8) * sizeof(Block);
        return _blockBytes + pointers;
    }

    const Word* StateAt(std::size_t id) const { return _blocks[id >> _shift].words.get() + (id & Mask()) * _width; }
    std::size_t ParentOf(std::size_t id) const { return _blocks[id >> _shift].parents[id & Mask()]; }
    MoveDirection SwipeOf(std::size_t id) const {
        return static_cast<MoveDirection>(_blocks[id >> _shift].swipes[id & Mask()]);
    }

    void Add(const Word* state, std::size_t parent, MoveDirection swipe) {
        if ((_size & Mask()) == 0) {
            if (_blocks.size() == _blocks.capacity()) _blocks.reserve(std::max<std::size_t>(_blocks.size() * 2, 8));
            const std::size_t count = std::size_t{1} << _shift;
            // Left unset (not zeroed): each state is written before it is read.
            _blocks.push_back({std::unique_ptr<Word[]>(new Word[count * _width]),
                               std::unique_ptr<std::size_t[]>(new std::size_t[count]),
                               std::unique_ptr<std::uint8_t[]>(new std::uint8_t[count])});
        }
        Block& block = _blocks.back();
        const std::size_t at = _size & Mask();
        std::copy(state, state + _width, block.words.get() + at * _width);
        block.parents[at] = parent;
        block.swipes[at] = static_cast<std::uint8_t>(swipe);
        ++_size;
    }

private:
    // Small enough that a tight memory budget still holds a few blocks.
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    struct Block {
        std::unique_ptr<Word[]> words;
        std::unique_ptr<std::size_t[]> parents;
        std::unique_ptr<std::uint8_t[]> swipes;
    };

    std::size_t Mask() const { return (std::size_t{1} << _shift) - 1; }

    std::size_t _width;
    int _shift = 0;  // states per block: 1 << _shift
    std::size_t _blockBytes = 0;
    std::size_t _size = 0;
    std::vector<Block> _blocks;
};

// The breadth-first search over the states of Successors. States are kept in
// a StateStore; the open-addressing table holds each state's id with 32 bits
// of its hash, so a probe touches the store only on a likely match. The
// store and the table together stay within the memory budget: a growth that
// would pass it (the table's counted while the old one is still held) ends
// the search as a budget does.
template <class Successors>
class Search {
public:
    using Word = typename Successors::Word;

    Search(const BoardState& board, const BoardSolver::Options& options)
        : _options(options), _successors(board), _store(_successors.Width()) {
        _width = _successors.Width();
        _answer.exitsUsed.assign(board.Exits().size(), false);
        _scratch.resize(std::max<std::size_t>(_width, 1));
        _current.resize(std::max<std::size_t>(_width, 1));
    }

    // Puts the start in; answers true when that already settles it.
    bool Begin() {
        _successors.Start(_scratch.data());
        if (Insert(_scratch.data(), kNoParent, MoveDirection::None) == kNoRoom) {
            GiveUp();
            return _done;
        }
        if (_successors.IsEmpty(_scratch.data())) {
            _solution = 0;
            if (_options.keepLinks) _links.assign(4, 0);  // every swipe leaves the empty board as it is
            Settle(Finish(0));
        }
        return _done;
    }

    // Expands at most `expansions` more states, in breadth-first order;
    // answers true once the answer is settled.
    bool Step(std::size_t expansions) {
        for (std::size_t n = 0; n < expansions && !_done && _next < _store.Size(); ++n) Expand(_next++);
        if (!_done && _next >= _store.Size()) {
            if (_solution != kNoParent) {
                Settle(Finish(_solution));
            } else {
                _answer.verdict = BoardSolver::Verdict::CannotBeFinished;
                _answer.states = _store.Size();
                Settle(std::move(_answer));
            }
        }
        return _done;
    }

    const BoardSolver::Answer& Result() const { return _result; }
    std::size_t StatesSeen() const { return _store.Size(); }

private:
    void Expand(std::size_t id) {
        std::copy(_store.StateAt(id), _store.StateAt(id) + _width, _current.data());
        if (_options.keepLinks && !RoomForLinks()) return GiveUp();
        for (MoveDirection swipe : BoardSolver::kSwipes) {
            if (!_successors.Play(_current.data(), swipe, _scratch.data(), _answer.exitsUsed)) {
                if (_options.keepLinks) _links.push_back(static_cast<std::uint32_t>(id));
                continue;
            }
            const std::size_t before = _store.Size();
            const std::size_t found = Insert(_scratch.data(), id, swipe);
            if (found == kNoRoom) return GiveUp();
            if (_options.keepLinks) _links.push_back(static_cast<std::uint32_t>(found));
            if (found < before) continue;  // seen already
            if (_solution == kNoParent && _successors.IsEmpty(_scratch.data())) {
                _solution = found;
                if (!_options.exploreAll) return Settle(Finish(found));
            }
        }
    }

    // Room for four more links, grown by doubling within the memory budget
    // (the old array is held while the new one is filled).
    bool RoomForLinks() {
        if (_links.size() + 4 <= _links.capacity()) return true;
        const std::size_t capacity = std::max<std::size_t>(4096, _links.capacity() * 2);
        if (Bytes() + capacity * sizeof(std::uint32_t) > _options.maxBytes) return false;
        _links.reserve(capacity);
        return true;
    }

    // The budget is spent: a solution found while exploring everything is
    // still the answer, though not which exits are used nor the whole graph.
    void GiveUp() {
        BoardSolver::Answer answer = _solution != kNoParent ? Finish(_solution) : std::move(_answer);
        if (_solution == kNoParent) answer.verdict = BoardSolver::Verdict::OutOfBudget;
        answer.states = _store.Size();
        if (_solution != kNoParent) answer.exitsUsed.clear();  // incomplete knowledge
        _links.clear();
        Settle(std::move(answer));
    }

    void Settle(BoardSolver::Answer answer) {
        answer.bytes = Bytes();
        if (_solution != kNoParent) answer.clearedState = static_cast<std::uint32_t>(_solution);
        if (_options.keepLinks && _links.size() == 4 * _store.Size()) answer.links = std::move(_links);
        _result = std::move(answer);
        _done = true;
    }

    static constexpr std::size_t kNoParent = std::numeric_limits<std::size_t>::max();
    // Insert's answer when the new state does not fit in the memory budget.
    static constexpr std::size_t kNoRoom = kNoParent - 1;

    std::size_t Bytes() const {
        return _store.Bytes() + _slots.capacity() * sizeof(std::uint64_t) + _links.capacity() * sizeof(std::uint32_t);
    }

    // A slot: the state's id + 1 in the low half (0: empty), its hash's top
    // 32 bits in the high half, which also place it in the table.
    static std::uint32_t HashBits(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    // The id of the state: the one already stored, a new one, or kNoRoom
    // when a new one would take the search past its budget of states or of
    // memory.
    std::size_t Insert(const Word* state, std::size_t parent, MoveDirection swipe) {
        const bool full = _store.Size() >= _options.maxStates;
        if (full && _slots.empty()) return kNoRoom;
        // Once full, the table (at most half used) still finds every state stored.
        if (!full && (_store.Size() + 1) * 2 > _slots.size() && !Grow()) return kNoRoom;
        const std::uint32_t hash = HashBits(_successors.Hash(state));
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t entry = _slots[slot];
            if (entry == 0) {
                if (full || Bytes() + _store.GrowthOfNextAdd() > _options.maxBytes) return kNoRoom;
                const std::size_t id = _store.Size();
                _slots[slot] = (std::uint64_t{hash} << 32) | static_cast<std::uint32_t>(id + 1);
                _store.Add(state, parent, swipe);
                return id;
            }
            if (static_cast<std::uint32_t>(entry >> 32) != hash) continue;
            const std::size_t id = static_cast<std::uint32_t>(entry) - 1u;
            if (std::equal(state, state + _width, _store.StateAt(id))) return id;
        }
    }

    // Doubles the table, unless the old and the new one together would not
    // fit in the budget.
    bool Grow() {
        const std::size_t size = std::max<std::size_t>(1024, _slots.size() * 2);
        if (Bytes() + size * sizeof(std::uint64_t) > _options.maxBytes) return false;
        std::vector<std::uint64_t> slots(size, 0);
        const std::size_t mask = slots.size() - 1;
        for (std::uint64_t entry : _slots) {
            if (entry == 0) continue;
            std::size_t slot = (entry >> 32) & mask;
            while (slots[slot] != 0) slot = (slot + 1) & mask;
            slots[slot] = entry;
        }
        _slots = std::move(slots);
        return true;
    }

    BoardSolver::Answer Finish(std::size_t solution) {
        _answer.verdict = BoardSolver::Verdict::Solved;
        _answer.states = _store.Size();
        for (std::size_t id = solution; _store.ParentOf(id) != kNoParent; id = _store.ParentOf(id))
            _answer.swipes.push_back(_store.SwipeOf(id));
        std::reverse(_answer.swipes.begin(), _answer.swipes.end());
        return std::move(_answer);
    }

    const BoardSolver::Options& _options;
    Successors _successors;
    std::size_t _width = 0;
    std::vector<Word> _scratch;
    std::vector<Word> _current;
    StateStore<Word> _store;
    std::vector<std::uint64_t> _slots;
    std::vector<std::uint32_t> _links;  // four per expanded state, with keepLinks
    std::size_t _solution = kNoParent;
    std::size_t _next = 0;  // the next state to expand
    bool _done = false;
    BoardSolver::Answer _answer;
    // Filled only by Settle; until then it is a default answer, while _answer gathers exitsUsed
    // during the search.
    BoardSolver::Answer _result;
};

}  // namespace

namespace {

// A state of masks may be larger than the sorted cell lists (many colours,
// few vehicles); it is used while it stays within this size, or within
// twice the lists', so the faster form never costs much more memory.
constexpr std::size_t kMaskStateBytes = 64;

// Vehicles off board count for neither size. If a mask takes 32 bytes, three colours need 96,
// which passes only with 48 or more vehicles.
template <int Words>
bool MasksFit(const BoardState& board, const BoardSolver::Options& options) {
    if (options.rulesAsWritten || !BitBoardSlide<Words>::Supports(board)) return false;
    std::vector<ColorType> colors;
    std::size_t vehicles = 0;
    for (const BoardState::Vehicle& v : board.Vehicles()) {
        if (!v.onBoard) continue;
        ++vehicles;
        if (std::find(colors.begin(), colors.end(), v.color) == colors.end()) colors.push_back(v.color);
    }
    const std::size_t maskBytes = colors.size() * sizeof(CellMask<Words>);
    return maskBytes <= std::max(kMaskStateBytes, 2 * vehicles);
}

}  // namespace

// Holds the search in the encoding chosen for the board. `options` is declared before `search` so
// that it is alive for as long as the search refers to it.
struct BoardSearch::Impl {
    Impl(const BoardState& board, const BoardSolver::Options& options) : options(options) {
        // The narrowest mask that fits is taken. The searches get this->options, not the
        // parameter, which may be gone after the constructor.
        if (MasksFit<1>(board, options))
            search.emplace<Search<MaskSuccessors<1>>>(board, this->options);
        else if (MasksFit<2>(board, options))
            search.emplace<Search<MaskSuccessors<2>>>(board, this->options);
        else if (MasksFit<4>(board, options))
            search.emplace<Search<MaskSuccessors<4>>>(board, this->options);
        else if (board.CellCount() < std::numeric_limits<std::uint8_t>::max())
            search.emplace<Search<CellListSuccessors<std::uint8_t>>>(board, this->options);
        else
            search.emplace<Search<CellListSuccessors<std::uint16_t>>>(board, this->options);
        // An empty start settles the search here, so `done` can be true before the first Step. The
        // monostate case only lets the variant exist before a search is put in.
        done = std::visit(
            [](auto& s) {
                if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) return true;
                else return s.Begin();
            },
            search);
    }
    BoardSolver::Options options;
    std::variant<std::monostate, Search<MaskSuccessors<1>>, Search<MaskSuccessors<2>>, Search<MaskSuccessors<4>>,
                 Search<CellListSuccessors<std::uint8_t>>, Search<CellListSuccessors<std::uint16_t>>>
        search;
    bool done = false;
};

BoardSearch::BoardSearch(const BoardState& board, const BoardSolver::Options& options)
    : _impl(std::make_unique<Impl>(board, options)) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
BoardSearch::~BoardSearch() = default;

bool BoardSearch::Step(std::size_t expansions) {
    if (!_impl->done)
        _impl->done = std::visit(
            [expansions](auto& s) {
                if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) return true;
                else return s.Step(expansions);
            },
            _impl->search);
    return _impl->done;
}

bool BoardSearch::IsDone() const { return _impl->done; }

std::size_t BoardSearch::StatesSeen() const {
    return std::visit(
        [](const auto& s) -> std::size_t {
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) return 0;
            else return s.StatesSeen();
        },
        _impl->search);
}

// The reference points into the search and lasts no longer than this object.
const BoardSolver::Answer& BoardSearch::Result() const {
    static const BoardSolver::Answer none;
    return std::visit(
        [](const auto& s) -> const BoardSolver::Answer& {
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) return none;
            else return s.Result();
        },
        _impl->search);
}

BoardSolver::Answer BoardSolver::Solve(const BoardState& board) { return Solve(board, Options{}); }

BoardSolver::Answer BoardSolver::Solve(const BoardState& board, const Options& options) {
    BoardSearch search(board, options);
    // With no practical limit, one Step runs until the search is settled.
    while (!search.Step(std::numeric_limits<std::size_t>::max())) {
    }
    return search.Result();
}

char SwipeLetter(MoveDirection swipe) {
    switch (swipe) {
        case MoveDirection::Up: return 'U';
        case MoveDirection::Right: return 'R';
        case MoveDirection::Down: return 'D';
        case MoveDirection::Left: return 'L';
        case MoveDirection::None: break;
    }
    return '?';
}

// Lower case is not accepted: 'u' gives None. So does the '?' that SwipeLetter returns for None,
// which lets every direction survive the round trip.
MoveDirection SwipeOfLetter(char letter) {
    switch (letter) {
        case 'U': return MoveDirection::Up;
        case 'R': return MoveDirection::Right;
        case 'D': return MoveDirection::Down;
        case 'L': return MoveDirection::Left;
        default: return MoveDirection::None;
    }
}

}  // namespace Kestrel
