/*
 * Plays shipped and random levels with random swipes through the game's own session until a budget
 * of swipes is used up, and collects what went wrong. PlayedLevel runs one level: Start loads it
 * and must succeed before Swipe, which steps frames until input reopens and then checks the board.
 * Events raised during those frames are only noted; the checks between turns judge them. A value
 * board receives the same swipes and must agree with the scene. One seeded generator supplies
 * levels, frame rates and directions, so adding or moving a draw changes every later one.
 */
#include "soak/LevelSoak.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "engine/assets/BoolEvent.h"
#include "engine/data/EnumNames.h"
#include "engine/scene/SceneNode.h"
#include "game/app/LevelScene.h"
#include "game/app/BoardStateReader.h"
#include "game/app/LevelSession.h"
#include "game/board/BoardState.h"
#include "game/board/EnvironmentTile.h"
#include "game/board/LevelFileReader.h"
#include "game/board/MapBuilder.h"
#include "game/exits/EndGameHandler.h"
#include "game/movement/BoardSlide.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"
#include "soak/RandomLevel.h"

namespace Kestrel::Soak {

namespace {

using Engine::Vec2i;
using Engine::Vec3;

// None is left out, so a direction drawn by index is always a real swipe.
constexpr MoveDirection kDirections[] = {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left,
                                         MoveDirection::Right};
constexpr int kFrameRates[] = {30, 60, 144};
// Frames a drag needs to be read, and spare frames on top of a turn's own time.
constexpr int kSpareFrames = 12;
// Where a vehicle stands may differ from its cell's tile by rounding only.
constexpr float kPlaceTolerance = 1e-3f;

// A board step in the direction: x is the row (up is +1), y the column.
Vec2i Step(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return {1, 0};
        case MoveDirection::Down: return {-1, 0};
        case MoveDirection::Right: return {0, 1};
        case MoveDirection::Left: return {0, -1};
        case MoveDirection::None: break;
    }
    // None moves nowhere, so adding it to a cell leaves the cell as it is.
    return {0, 0};
}

std::string CellText(Vec2i cell) { return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]"; }
// The four directions begin with different letters, so a swipe list such as "RUL" can be read back
// without doubt.
char Letter(MoveDirection direction) { return Engine::EnumName(direction)[0]; }

// One level in play through the game's level session, with what the checks
// remember from turn to turn.
class PlayedLevel {
public:
    PlayedLevel(const LevelFile& level, const std::filesystem::path& contentRoot, int framesPerSecond)
        : _level(level), _session(contentRoot.string()), _framesPerSecond(framesPerSecond),
          _valueBoard(BoardState::FromLevel(level)) {}
    // The handlers call back into this object. Members are destroyed in reverse order, so _left
    // goes before _session; without this a vehicle event raised while the session closes could
    // write to a list that is gone.
    ~PlayedLevel() { Unlisten(); }

    // Answers why the level cannot be played, or nothing.
    std::optional<std::string> Start() {
        if (std::string failure = _session.Load(_level); !failure.empty()) return "does not load: " + failure;
        _scene = _session.SceneParts();
        // Listen, FrameBound and CheckBoard use these parts without asking again, so a missing one
        // has to end the start here.
        if (!_scene.mapBuilder || !_scene.moveHandler || !_scene.endGame || !_scene.input)
            return "the level scene lacks one of its single instances";
        _left.assign(_scene.vehicles.size(), std::nullopt);
        // Listening begins before the first frame, so that an early removal or end of level is
        // counted too.
        Listen();
        Frame();  // creation and first-frame hooks: the board is built, swipes are read
        if (auto fault = CheckBoard()) return "at the start: " + *fault;
        // CheckBoard accepts vehicles that left properly through an exit. Before the first swipe
        // none may have left, so here the board must hold as many as the file.
        if (_scene.mapBuilder->MovableObjects().size() != _level.vehicles.size())
            return "the board holds " + std::to_string(_scene.mapBuilder->MovableObjects().size()) + " of the file's " +
                   std::to_string(_level.vehicles.size()) + " vehicles";
        return std::nullopt;
    }

    bool IsComplete() const { return _ends > 0; }

    // One swipe and the frames of its turn; answers what went wrong, or nothing.
    std::optional<std::string> Swipe(MoveDirection direction) {
        const int endedBefore = _session.TurnsEnded();
        // Has to be set before the swipe is sent: Removed reads it while the frames of this turn
        // run.
        _turnDirection = direction;
        _session.Swipe(direction);
        const int bound = FrameBound();
        int frames = 0;
        // A turn is over only when all three hold: the session has counted it, the touch has ended
        // and input is open again. Stopping earlier could have the next swipe dropped.
        while (!(_session.TurnsEnded() > endedBefore && _session.IsTouchOver() && _scene.input->IsActive())) {
            // The count is tested before the step, so at most bound frames are played before the
            // turn is given up.
            if (++frames > bound)
                return "input did not reopen within " + std::to_string(bound) + " frames (" +
                       std::to_string(_session.TurnsEnded() - endedBefore) + " turn ended)";
            Frame();
        }
        // The loop only asks for more turns than before; two turns out of one swipe are caught
        // here.
        if (_session.TurnsEnded() != endedBefore + 1)
            return "one swipe ended " + std::to_string(_session.TurnsEnded() - endedBefore) + " turns";
        if (_session.IsLevelComplete() != (_ends > 0)) return std::string("the session and the level disagree on its end");
        // The scene's own consistency comes first, since its messages are more exact. On a fault
        // the value board is not advanced, which does no harm because the caller stops this level
        // at the first failure.
        if (auto fault = CheckBoard()) return fault;
        PlaySwipe(_valueBoard, direction);
        return AgreesWithTheValueBoard();
    }

    // The end of the level: celebration, trucks, the end-of-level wait.
    void PlayOut() {
        // One second is added to the wait: with waitSeconds at 2 and 30 frames per second, ceil(3
        // * 30) = 90 frames are played. No checks follow them.
        const float wait = _scene.endGame ? _scene.endGame->waitSeconds : 0.0f;
        const int frames = static_cast<int>(std::ceil((wait + 1.0f) * static_cast<float>(_framesPerSecond)));
        for (int frame = 0; frame < frames; ++frame) Frame();
    }

private:
    void Frame() { _session.Step(1.0f / static_cast<float>(_framesPerSecond)); }

    void Listen() {
        // Subscribed under this object as the key, so that Unlisten can take off exactly these
        // handlers.
        _scene.endGame->onEndGame.Subscribe(this, [this] { ++_ends; });
        for (std::size_t i = 0; i < _scene.vehicles.size(); ++i) {
            MovableTile* vehicle = _scene.vehicles[i].Get();
            if (!vehicle) continue;
            // The index is captured by value and names the vehicle's slot in _left, which still
            // works once the vehicle itself is destroyed.
            vehicle->onRemoveFromMap.Subscribe(this, [this, i](Vec3) { Removed(i); });
        }
    }
    void Unlisten() {
        // Vehicles may have been destroyed during play, and a start that failed to load has no
        // scene parts, so each handle is asked before use.
        if (EndGameHandler* end = _scene.endGame.Get()) end->onEndGame.UnsubscribeAll(this);
        for (auto& vehicle : _scene.vehicles)
            if (MovableTile* alive = vehicle.Get()) alive->onRemoveFromMap.UnsubscribeAll(this);
    }

    struct Departure {
        Vec2i cell;
        MoveDirection turn;
        std::string fault;  // how the departure broke the rules, if it did
    };

    // Runs inside a frame, as the handler of a vehicle's removal, and cannot return a failure to
    // Swipe. It stores the departure with its fault as text, and CheckBoard reports it after the
    // turn.
    void Removed(std::size_t index) {
        // A vehicle that is already gone gets [-1, -1]. Even with the ramp step added one
        // coordinate stays negative, so no exit on the board matches.
        MovableTile* vehicle = _scene.vehicles[index].Get();
        // In ramp mode a leaving vehicle stops in front of its exit and drives off from there.
        Vec2i cell = vehicle ? vehicle->Position() : Vec2i{-1, -1};
        // Going right and stopping on [0, 3], the vehicle is judged by the exit on [0, 4].
        if (_level.rampExits) cell = cell + Step(_turnDirection);
        Departure departure{cell, _turnDirection, ""};
        if (_left[index]) departure.fault = "was taken off the board a second time";
        const ExitData* exit = nullptr;
        for (const ExitData& candidate : _scene.mapBuilder->Exits())
            if (candidate.Position == departure.cell) exit = &candidate;
        // One fault is kept per departure, tested in the order exit, colour, direction. A fault
        // found here replaces the one about a second removal.
        if (!exit) {
            std::string exits;
            for (const ExitData& candidate : _scene.mapBuilder->Exits()) exits += " " + CellText(candidate.Position);
            departure.fault = "left the board at " + CellText(departure.cell) + ", where there is no exit (exits:" +
                              exits + "; file cell " + CellText(_level.vehicles[index].cell) + ")";
        } else if (exit->ColorType != _level.vehicles[index].color) {
            departure.fault = "left through the " + std::string(Engine::EnumName(exit->ColorType)) + " exit at " +
                              CellText(departure.cell) + " although it is " +
                              std::string(Engine::EnumName(_level.vehicles[index].color));
        } else if (exit->TargetMoveDirection != _turnDirection) {
            departure.fault = "left through the exit at " + CellText(departure.cell) + " going " +
                              std::string(Engine::EnumName(_turnDirection)) + "; it takes vehicles going " +
                              std::string(Engine::EnumName(exit->TargetMoveDirection));
        }
        // Stored with or without a fault: a filled slot means the vehicle has left, and CheckBoard
        // relies on that to tell a departure from a disappearance.
        _left[index] = departure;
    }

    // The longest turn allowed is a slide over the longer side of the board plus one cell. With 2
    // rows, 5 columns, a travel time of 0.25, an await time of 0.5 and 60 frames per second: (0.5
    // + 0.25 * 6) * 60 = 120, plus 12 spare, makes 132 frames.
    int FrameBound() const {
        const float travel = _scene.moveHandler->TravelTime();
        const float await = _scene.moveHandler->AwaitTime();
        const float longest = static_cast<float>(std::max(_level.rows, _level.columns) + 1);
        return static_cast<int>(std::ceil((await + travel * longest) * static_cast<float>(_framesPerSecond))) +
               kSpareFrames;
    }

    // Indexes of the scene's vehicles are used for the file's list too, so both must keep the same
    // order.
    std::string Name(std::size_t index) const { return _level.vehicles[index].id; }

    // The scene's board must be the value board the same swipes make with
    // the slide rules the level tools and the hint use.
    std::optional<std::string> AgreesWithTheValueBoard() const {
        const BoardState read = BoardStateReader::Read(_scene);
        const auto& expected = _valueBoard.Vehicles();
        const auto& seen = read.Vehicles();
        if (expected.size() != seen.size())
            return "the scene reads " + std::to_string(seen.size()) + " vehicles, the value board holds " +
                   std::to_string(expected.size());
        // Vehicles are compared by index, so both boards must list them in the same order. The
        // cell counts only for vehicles still on the board.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (expected[i].onBoard != seen[i].onBoard)
                return Name(i) + (seen[i].onBoard ? " is still on the board; by the value board it has left"
                                                   : " has left; by the value board it is still on the board");
            if (expected[i].onBoard && expected[i].cell != seen[i].cell)
                return Name(i) + " stands on " + CellText(seen[i].cell) + "; by the value board it stands on " +
                       CellText(expected[i].cell);
        }
        return std::nullopt;
    }

    // Meant for a board at rest, since a vehicle in mid-slide is not drawn on its tile. It checks
    // the list of vehicles against the cells, the cells against the list, then the departures, the
    // total and the end of the level, and answers the first fault found.
    std::optional<std::string> CheckBoard() {
        MapBuilder& map = *_scene.mapBuilder;
        CellArray& cells = map.Cells();
        std::map<const MovableTile*, std::size_t> indexOf;
        for (std::size_t i = 0; i < _scene.vehicles.size(); ++i)
            if (const MovableTile* vehicle = _scene.vehicles[i].Get()) indexOf[vehicle] = i;

        std::map<std::pair<int, int>, std::size_t> taken;
        std::vector<bool> onBoard(_scene.vehicles.size(), false);
        for (TilePositionPair& pair : map.MovableObjects()) {
            MovableTile* vehicle = pair.Tile.Get();
            if (!vehicle) return std::string("a destroyed vehicle is still in the board's list");
            auto known = indexOf.find(vehicle);
            if (known == indexOf.end()) return "an unknown vehicle " + vehicle->GetNode().GetName() + " is on the board";
            const std::size_t index = known->second;
            const Vec2i cell = vehicle->Position();
            if (onBoard[index]) return Name(index) + " is twice in the board's list";
            onBoard[index] = true;
            if (_left[index]) return Name(index) + " left the board and came back at " + CellText(cell);
            // Must come before the cell is looked up below, which needs a position inside the
            // board.
            if (!cells.Contains(cell)) return Name(index) + " stands outside the board at " + CellText(cell);
            // emplace keeps an existing entry, so on a clash other still names the vehicle that
            // took the cell first.
            auto [other, fresh] = taken.emplace(std::pair{cell.x, cell.y}, index);
            if (!fresh) return Name(index) + " and " + Name(other->second) + " share " + CellText(cell);
            const Cell& at = cells[cell];
            const EnvironmentTile* ground = at.Tile.Get();
            if (!ground) return Name(index) + " stands on the hole " + CellText(cell);
            if (at.Movable.Get() != vehicle) return "the board's cell " + CellText(cell) + " does not hold " + Name(index);
            const Vec3 tile = ground->GetNode().GetPosition();
            const Vec3 stands = vehicle->GetNode().GetPosition();
            // Only x and z are compared; the height may differ from the tile's.
            if (std::abs(tile.x - stands.x) > kPlaceTolerance || std::abs(tile.z - stands.z) > kPlaceTolerance)
                return Name(index) + " is drawn at (" + std::to_string(stands.x) + ", " + std::to_string(stands.z) +
                       ") but stands on " + CellText(cell);
        }
        // No cell may hold a vehicle that the list does not place there.
        for (int row = 0; row < cells.RowCount(); ++row)
            for (int column = 0; column < cells.ColumnCount(); ++column) {
                // Catches cells that were not cleared: a vehicle that slid from [0, 0] to [0, 3]
                // passes the checks above even if [0, 0] still holds it.
                const MovableTile* held = cells.At(row, column).Movable.Get();
                if (!held) continue;
                auto found = taken.find({row, column});
                if (found == taken.end() || _scene.vehicles[found->second].Get() != held)
                    return "the board's cell " + CellText({row, column}) + " holds " + held->GetNode().GetName() +
                           ", which does not stand there";
            }
        std::size_t left = 0;
        for (std::size_t i = 0; i < _left.size(); ++i) {
            if (!_left[i]) {
                // A vehicle must either stand on the board or have a recorded departure; having
                // neither means it was lost without the removal event.
                if (!onBoard[i]) return Name(i) + " vanished from the board without leaving through an exit";
                continue;
            }
            ++left;
            if (!_left[i]->fault.empty()) return Name(i) + " " + _left[i]->fault;
        }
        // The loops above run over the scene's vehicles. Comparing with the file's count also
        // catches a vehicle that the scene never made.
        if (left + taken.size() != _level.vehicles.size())
            return std::to_string(taken.size()) + " vehicles on the board and " + std::to_string(left) +
                   " gone, of " + std::to_string(_level.vehicles.size());
        const bool empty = taken.empty();
        if (_ends > 1) return "the level was completed " + std::to_string(_ends) + " times";
        // An empty board and the end of the level must come together, so both directions are
        // tested.
        if (empty && _ends == 0) return std::string("the board is empty but the level is not complete");
        if (!empty && _ends > 0) return "the level is complete with " + std::to_string(taken.size()) + " vehicles on the board";
        return std::nullopt;
    }

    LevelFile _level;
    LevelSession _session;
    LevelScene _scene;
    int _framesPerSecond = 60;
    BoardState _valueBoard;  // the same swipes played on a value board
    int _ends = 0;
    MoveDirection _turnDirection = MoveDirection::None;
    std::vector<std::optional<Departure>> _left;  // per vehicle of the file
};

std::vector<LevelFile> ShippedLevels(const std::filesystem::path& contentRoot) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(contentRoot / "levels"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same level the same place in every run.
    std::sort(files.begin(), files.end());
    std::vector<LevelFile> levels;
    for (const auto& file : files) levels.push_back(LevelFileReader::Read(file));
    return levels;
}

}  // namespace

LevelSoakReport SoakLevels(const LevelSoakOptions& options) {
    LevelSoakReport report;
    const auto started = std::chrono::steady_clock::now();
    const std::vector<LevelFile> shipped = ShippedLevels(options.contentRoot);
    std::mt19937 random(options.seed);
    // Counts levels, not swipes. It picks the shipped levels and names the random ones and their
    // failure files.
    for (long index = 0; report.swipes < options.swipes; ++index) {
        // Every shippedEvery-th level is a shipped one, taken in turn: with shippedEvery 10 and 3
        // shipped levels, indexes 0, 10, 20 and 30 play levels 0, 1, 2 and 0. The value must not
        // be 0 when there are shipped levels.
        const bool isShipped = !shipped.empty() && index % options.shippedEvery == 0;
        const LevelFile level = isShipped ? shipped[static_cast<std::size_t>(index / options.shippedEvery) % shipped.size()]
                                          : RandomLevel(random, "random " + std::to_string(index));
        const int rate = kFrameRates[random() % std::size(kFrameRates)];
        ++report.levels;
        if (isShipped) ++report.shippedLevels;

        std::string swipes;
        std::optional<std::string> failure;
        {
            // The block closes the session before a failure is written out; the swipes and the
            // failure are declared outside because the report needs them afterwards.
            PlayedLevel played(level, options.contentRoot, rate);
            failure = played.Start();
            for (int swipe = 0; !failure && swipe < options.swipesPerLevel && report.swipes < options.swipes &&
                                !played.IsComplete();
                 ++swipe) {
                const MoveDirection direction = kDirections[random() % std::size(kDirections)];
                // Noted and counted before it is played, so the last letter in a report is the
                // swipe that failed.
                swipes += Letter(direction);
                ++report.swipes;
                failure = played.Swipe(direction);
            }
            if (!failure && played.IsComplete()) {
                ++report.completed;
                played.PlayOut();
            }
        }
        if (!failure) continue;
        std::string where = level.name + " at " + std::to_string(rate) + " Hz, swipes " + swipes + ": " + *failure;
        // Only random levels are written out, since shipped ones already exist as files.
        if (!isShipped && !options.failureDirectory.empty()) {
            std::filesystem::create_directories(options.failureDirectory);
            const auto file = options.failureDirectory / ("level-" + std::to_string(index) + ".json");
            std::ofstream(file) << LevelFileText(level);
            where += " (level written to " + file.string() + ")";
        }
        report.failures.push_back(where);
    }
    // Taken from a steady clock, so a change of the system time during a long run does not distort
    // the rate.
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

std::string Summary(const LevelSoakReport& report) {
    // A report without measured time gives a rate of 0 instead of dividing by zero.
    const double rate = report.seconds > 0 ? static_cast<double>(report.swipes) / report.seconds : 0;
    return "soak: " + std::to_string(report.swipes) + " swipes, " + std::to_string(report.levels) + " levels (" +
           std::to_string(report.shippedLevels) + " shipped, " + std::to_string(report.completed) + " complete), " +
           std::to_string(report.failures.size()) + " failures, " + std::to_string(static_cast<long>(rate)) +
           " swipes per second";
}

}  // namespace Kestrel::Soak
