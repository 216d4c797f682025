#include "game/movement/BoardSolver.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <type_traits>
#include <variant>

#include "game/movement/BoardSlide.h"

namespace Kestrel {

namespace {

// The search, over cells stored as T (uint8_t or uint16_t).
template <class T>
class Search {
public:
    static constexpr T kGone = std::numeric_limits<T>::max();

    Search(const BoardState& board, const BoardSolver::Options& options)
        : _options(options), _layout(Reordered(board)), _slide(_layout) {
        _width = static_cast<std::size_t>(_slide.Board().VehicleCount());
        for (int v = 1; v <= _slide.Board().VehicleCount(); ++v) {
            const int color = static_cast<int>(_slide.Board().ColorOf(v));
            if (_groups.empty() || _groups.back().color != color) _groups.push_back({color, v - 1, v - 1});
            _groups.back().end = v;
        }
        _answer.exitsUsed.assign(board.Exits().size(), false);
        _scratch.resize(_width);
    }

    // Puts the start in; answers true when that already settles it.
    bool Begin() {
        for (int v = 1; v <= _slide.Board().VehicleCount(); ++v)
            _scratch[static_cast<std::size_t>(v - 1)] = Encode(_slide.Board().PositionOf(v));
        Canonical(_scratch.data());
        Insert(_scratch.data(), kNoParent, MoveDirection::None);
        _current.resize(_width);
        if (IsEmpty(_scratch.data())) Settle(Finish(0));
        return _done;
    }

    // Expands at most `expansions` more states, in breadth-first order;
    // answers true once the answer is settled.
    bool Step(std::size_t expansions) {
        for (std::size_t n = 0; n < expansions && !_done && _next < _parents.size(); ++n) Expand(_next++);
        if (!_done && _next >= _parents.size()) {
            if (_solution != kNoParent) {
                Settle(Finish(_solution));
            } else {
                _answer.verdict = BoardSolver::Verdict::CannotBeFinished;
                _answer.states = _parents.size();
                Settle(std::move(_answer));
            }
        }
        return _done;
    }

    const BoardSolver::Answer& Result() const { return _result; }
    BoardSolver::Answer TakeResult() { return std::move(_result); }

private:
    void Expand(std::size_t id) {
        std::memcpy(_current.data(), StateAt(id), _width * sizeof(T));
        for (MoveDirection swipe : BoardSolver::kSwipes) {
            Load(_current.data());
            if (!_slide.Play(swipe)) continue;
            for (int v = 1; v <= _slide.Board().VehicleCount(); ++v) {
                const auto i = static_cast<std::size_t>(v - 1);
                const int exit = _slide.ExitTaking(v);
                if (exit >= 0) _answer.exitsUsed[static_cast<std::size_t>(exit)] = true;
                _scratch[i] = _slide.Board().IsOnBoard(v) ? Encode(_slide.Board().PositionOf(v)) : kGone;
            }
            Canonical(_scratch.data());
            const std::size_t before = _parents.size();
            const std::size_t found = Insert(_scratch.data(), id, swipe);
            if (found < before) continue;  // seen already
            if (IsEmpty(_scratch.data()) && _solution == kNoParent) {
                _solution = found;
                if (!_options.exploreAll) return Settle(Finish(found));
            }
            if (_parents.size() >= _options.maxStates) {
                BoardSolver::Answer answer = _solution != kNoParent ? Finish(_solution) : std::move(_answer);
                if (_solution == kNoParent) answer.verdict = BoardSolver::Verdict::OutOfBudget;
                answer.states = _parents.size();
                if (_solution != kNoParent) answer.exitsUsed.clear();  // incomplete knowledge
                return Settle(std::move(answer));
            }
        }
    }

    void Settle(BoardSolver::Answer answer) {
        _result = std::move(answer);
        _done = true;
    }

    static constexpr std::size_t kNoParent = std::numeric_limits<std::size_t>::max();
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
        std::erase_if(vehicles, [](const BoardState::Vehicle& v) { return !v.onBoard; });
        std::stable_sort(vehicles.begin(), vehicles.end(), [](const auto& a, const auto& b) {
            return static_cast<int>(a.color) < static_cast<int>(b.color);
        });
        return layout;
    }

    T Encode(Engine::Vec2i cell) const { return static_cast<T>(_layout.IndexOf(cell)); }

    // Insertion sort: a swipe keeps most of a colour's cells in order.
    void Canonical(T* state) const {
        for (const Group& g : _groups) {
            for (int i = g.begin + 1; i < g.end; ++i) {
                const T cell = state[i];
                int j = i;
                for (; j > g.begin && state[j - 1] > cell; --j) state[j] = state[j - 1];
                state[j] = cell;
            }
        }
    }
    bool IsEmpty(const T* state) const {
        return std::all_of(state, state + _width, [](T cell) { return cell == kGone; });
    }
    const T* StateAt(std::size_t id) const { return _arena.data() + id * _width; }

    void Load(const T* state) {
        CompactSlideBoard& board = _slide.Board();
        for (int v = 1; v <= board.VehicleCount(); ++v) board.TakeOff(v);
        for (int v = 1; v <= board.VehicleCount(); ++v) {
            const T cell = state[v - 1];
            if (cell != kGone) board.MoveTo(v, _layout.CellOf(cell));
        }
    }

    static std::uint64_t Hash(const T* state, std::size_t width) {
        std::uint64_t hash = 0x9E3779B97F4A7C15ull;
        for (std::size_t i = 0; i < width; ++i) {
            hash ^= state[i];
            hash *= 0x100000001B3ull;
            hash ^= hash >> 29;
        }
        return hash;
    }

    // The id of the state: the one already stored, or a new one.
    std::size_t Insert(const T* state, std::size_t parent, MoveDirection swipe) {
        if ((_parents.size() + 1) * 2 > _slots.size()) Grow();
        const std::uint64_t hash = Hash(state, _width);
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t entry = _slots[slot];
            if (entry == 0) {
                const std::size_t id = _parents.size();
                _slots[slot] = static_cast<std::uint32_t>(id + 1);
                _arena.insert(_arena.end(), state, state + _width);
                _parents.push_back(parent);
                _swipes.push_back(swipe);
                _hashes.push_back(static_cast<std::uint32_t>(hash));
                return id;
            }
            const std::size_t id = entry - 1;
            if (_hashes[id] == static_cast<std::uint32_t>(hash) &&
                std::memcmp(StateAt(id), state, _width * sizeof(T)) == 0)
                return id;
        }
    }

    void Grow() {
        std::vector<std::uint32_t> slots(std::max<std::size_t>(1024, _slots.size() * 2), 0);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t id = 0; id < _parents.size(); ++id) {
            std::size_t slot = Hash(StateAt(id), _width) & mask;
            while (slots[slot] != 0) slot = (slot + 1) & mask;
            slots[slot] = static_cast<std::uint32_t>(id + 1);
        }
        _slots = std::move(slots);
    }

    BoardSolver::Answer Finish(std::size_t solution) {
        _answer.verdict = BoardSolver::Verdict::Solved;
        _answer.states = _parents.size();
        for (std::size_t id = solution; _parents[id] != kNoParent; id = _parents[id]) _answer.swipes.push_back(_swipes[id]);
        std::reverse(_answer.swipes.begin(), _answer.swipes.end());
        return std::move(_answer);
    }

    const BoardSolver::Options& _options;
    BoardState _layout;
    BoardSlide _slide;
    std::size_t _width = 0;
    std::vector<Group> _groups;
    std::vector<T> _scratch;
    std::vector<T> _arena;
    std::vector<std::size_t> _parents;
    std::vector<MoveDirection> _swipes;
    std::vector<std::uint32_t> _hashes;
    std::vector<std::uint32_t> _slots;
    std::size_t _solution = kNoParent;
    std::size_t _next = 0;  // the next state to expand
    std::vector<T> _current;
    bool _done = false;
    BoardSolver::Answer _answer;
    BoardSolver::Answer _result;
};

}  // namespace

struct BoardSearch::Impl {
    Impl(const BoardState& board, const BoardSolver::Options& options) : options(options) {
        if (board.CellCount() < std::numeric_limits<std::uint8_t>::max())
            search.emplace<Search<std::uint8_t>>(board, this->options);
        else
            search.emplace<Search<std::uint16_t>>(board, this->options);
        done = std::visit(
            [](auto& s) {
                if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) return true;
                else return s.Begin();
            },
            search);
    }
    BoardSolver::Options options;
    std::variant<std::monostate, Search<std::uint8_t>, Search<std::uint16_t>> search;
    bool done = false;
};

BoardSearch::BoardSearch(const BoardState& board, const BoardSolver::Options& options)
    : _impl(std::make_unique<Impl>(board, options)) {}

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
