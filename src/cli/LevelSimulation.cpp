/*
 * Plays swipes against a loaded level by queueing touch drags and stepping the frame loop until
 * the game's events say each turn is over. Play loads the scene, subscribes through Listen, runs
 * one frame, plays the turns in order and then builds the report. The listeners write _turns,
 * _turnStarted, _complete and _travelling, and the stepping loops read them. Play resets neither
 * _turns nor _complete, so a second call would carry on from the first one's values.
 */
#include "LevelSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/assets/BoolEvent.h"
#include "game/board/MapBuilder.h"
#include "game/exits/ExitHandler.h"
#include "game/exits/EndGameHandler.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveHandler.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel::Cli {

namespace {

// A common phone screen in portrait: a 600 pixel drag from the centre stays
// on the screen in every direction.
constexpr int ScreenWidth = 1440;
constexpr int ScreenHeight = 2560;

// Frames a drag takes to be read (press, move, release) plus one to spare.
constexpr int DragFrames = 4;

// Here y grows upwards, unlike in a picture. Any other direction gives a zero step, so the drag
// ends where it began.
Engine::Vec2 ScreenStep(MoveDirection swipe) {
    switch (swipe) {
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        default: return {0, 0};
    }
}

std::string Letter(MoveDirection swipe) { return std::string(1, Engine::EnumName(swipe)[0]); }

}  // namespace

LevelSimulation::LevelSimulation(LevelFile level) : _level(std::move(level)) {
    _loop.SetFixedStep(1.0f / 60.0f);
    _loop.Screen().SetSize(ScreenWidth, ScreenHeight);
}

LevelSimulation::~LevelSimulation() = default;

LevelSimulation::Outcome LevelSimulation::Play(const std::vector<MoveDirection>& swipes) {
    Outcome outcome;
    // A level that does not load ends the run here, with the failure set and the report left at
    // its defaults.
    if (auto failure = _builder.Load(_level, _scene); !failure.empty()) {
        outcome.failure = failure;
        return outcome;
    }
    // Must follow Load, which fills the scene these subscriptions reach into, and precede the
    // first step so that no event is missed.
    Listen();
    _loop.StepFixed();  // creation and first-frame hooks: the board is built, swipes are read
    // Swipes left over once the level is complete are not played, so the report can show fewer
    // turns than swipes given.
    for (std::size_t i = 0; i < swipes.size() && !_complete; ++i) {
        outcome.failure = PlayTurn(i, swipes[i]);
        if (!outcome.failure.empty()) return outcome;
    }
    WaitForTheEndOfTheLevel();
    outcome.report = Report();
    return outcome;
}

void LevelSimulation::Listen() {
    _scene.moveHandler->onEndMoving.Subscribe(this, [this](MoveDirection) { ++_turns; });
    _scene.endGame->onEndGame.Subscribe(this, [this] {
        _complete = true;
        _completedAt = _loop.Time().Time();
        Engine::Log::Info("Level {0} is complete", _level.name);
    });
    // The event's text is ignored; the input's own state decides. Input that is no longer active
    // counts as the sign that a swipe was accepted.
    _scene.input->Subscribe(this, [this](std::string) {
        if (!_scene.input->IsActive()) _turnStarted = true;
    });
    _travelling.assign(_scene.vehicles.size(), false);
    for (std::size_t i = 0; i < _scene.vehicles.size(); ++i) {
        auto& vehicle = *_scene.vehicles[i];
        // The index is captured by value, tying each listener to its own slot in _travelling. The
        // listeners also hold this, so the simulation must stay at the same address while they are
        // subscribed.
        vehicle.onStartMoving.Subscribe(this, [this, i](Engine::Vec3, MoveDirection, float, float, float) {
            _travelling[i] = true;
        });
        vehicle.onStopMoving.Subscribe(this, [this, i] { _travelling[i] = false; });
    }
}

void LevelSimulation::Drag(MoveDirection swipe) {
    auto& touch = _loop.Input();
    const Engine::Vec2 centre{ScreenWidth / 2.0f, ScreenHeight / 2.0f};
    // From the centre (720, 1280), Left ends at (120, 1280) and Up at (720, 1880).
    const Engine::Vec2 end = centre + ScreenStep(swipe) * DragPixels;
    touch.Press(centre);
    touch.MoveTo(end);
    touch.Release(end);
}

bool LevelSimulation::IsTouchOver() {
    return !_loop.Input().HasQueuedInput() && _loop.Input().TouchCount() == 0;
}

std::string LevelSimulation::PlayTurn(std::size_t index, MoveDirection swipe) {
    const std::string name = "turn " + std::to_string(index + 1) + " (" + Letter(swipe) + ")";
    const int turnsBefore = _turns;
    const double start = _loop.Time().Time();
    // Cleared before the drag, or the previous turn's start would hide a swipe that the game
    // ignores.
    _turnStarted = false;
    Drag(swipe);
    // Waits for the touch as well as the turn: a short turn can end while the drag is still being
    // read, and the next drag must not mix with it.
    for (int frame = 0; _turns == turnsBefore || !IsTouchOver(); ++frame) {
        _loop.StepFixed();
        // The frame count starts at 0, so this gives up after the fifth step.
        if (!_turnStarted && frame >= DragFrames) return name + ": the swipe started no turn";
        // Measured in game time, so the limit of 600 seconds is about 36000 steps however fast the
        // machine runs.
        if (_loop.Time().Time() - start > TurnTimeLimit)
            return name + " has not ended after 10 minutes of game time; still travelling: " + StillTravelling();
    }
    Engine::Log::Info("Turn {0} ({1}) is over after {2} s of game time", index + 1, Letter(swipe),
                      _loop.Time().Time() - start);
    return {};
}

void LevelSimulation::WaitForTheEndOfTheLevel() {
    if (!_complete) return;
    // The wait counts from the moment of completion, so steps already taken since then are
    // included.
    const double until = _completedAt + _scene.endGame->waitSeconds;
    while (_loop.Time().Time() < until) _loop.StepFixed();
    _loop.StepFixed();  // the frame in which the waiting routine resumes
}

std::string LevelSimulation::StillTravelling() const {
    std::string names;
    for (std::size_t i = 0; i < _travelling.size(); ++i) {
        if (!_travelling[i]) continue;
        if (!names.empty()) names += ", ";
        // Relies on the scene's vehicles having the same order as the file's.
        names += _level.vehicles[i].id;
    }
    return names;
}

SimulationReport LevelSimulation::Report() const {
    SimulationReport report;
    report.level = _level.name;
    report.turns = _turns;
    report.complete = _complete;
    auto& onBoard = _scene.mapBuilder->MovableObjects();
    for (std::size_t i = 0; i < _scene.vehicles.size(); ++i) {
        const auto& vehicle = _scene.vehicles[i];
        // A vehicle is on the board as long as the map builder still lists its tile.
        const bool isOnBoard = std::any_of(onBoard.begin(), onBoard.end(),
                                           [&](const TilePositionPair& pair) { return pair.Tile == vehicle; });
        report.vehicles.push_back({_level.vehicles[i].id, _level.vehicles[i].color,
                                   vehicle ? vehicle->Position() : _level.vehicles[i].cell, isOnBoard});
    }
    return report;
}

}  // namespace Kestrel::Cli
