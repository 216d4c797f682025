/*
 * Shows the container's levels a page at a time and replays the one chosen. OnEnabled hooks up the
 * slot buttons and picks the first page, TurnPage moves on from there, and both end in Fill, which
 * writes the slots and the title. Fill and Choose work out the level from the same page and slot
 * count, and both ask IsReached, so a level that can't be pressed can't be replayed either.
 */
#include "game/levels/LevelSelectWindow.h"

#include <algorithm>

#include "engine/data/DependencyContainer.h"
#include "engine/scene/SceneNode.h"
#include "game/levels/GameSaver.h"
#include "game/levels/LevelResultsFile.h"
#include "game/levels/LevelSlotButton.h"
#include "game/levels/ReplayLevelManager.h"
#include "game/levels/SaveGame.h"

namespace Kestrel {

namespace {

std::string StarsText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += i < stars ? "\u2605" : "\u2606";
    return text;
}

}  // namespace

void LevelSelectWindow::Describe(Engine::TypeDescription<LevelSelectWindow>& type) {
    type.Field("_title", &LevelSelectWindow::_title);
    type.Inject(&LevelSelectWindow::container);
}

ReplayLevelManager* LevelSelectWindow::Replay() const {
    if (!container || !container->Provides(typeid(ReplayLevelManager))) return nullptr;
    return static_cast<ReplayLevelManager*>(container->Resolve(typeid(ReplayLevelManager)));
}

int LevelSelectWindow::Levels() const {
    if (!Replay()) return 0;
    LevelManagement::LevelContainer* levels = Replay()->CurrentLevelContainer();
    return levels ? levels->Count() : 0;
}

bool LevelSelectWindow::IsReached(int level) const {
    // Passing this check also means that the replay manager and its container exist, which the
    // lines below and the callers rely on.
    if (level < 0 || level >= Levels()) return false;
    const SaveGame& record = GameSaver::GameSaver::Save();
    if (!record.Tutorial) return false;
    // On cycle 0 with Index 5, levels 0 to 4 are reached; level 5 itself needs a kept result.
    if (record.CycleIndex != 0 || record.Index >= Levels() || level < record.Index) return true;
    const auto* scene = Replay()->CurrentLevelContainer()->GetLevelScene(level);
    return scene && LevelResultsFile::Record().Of(scene->SceneName());
}

std::string LevelSelectWindow::SlotText(int level) const {
    std::string text = "Level " + std::to_string(level + 1);
    if (!IsReached(level)) return text;
    const auto* scene = Replay()->CurrentLevelContainer()->GetLevelScene(level);
    const auto best = scene ? LevelResultsFile::Record().Of(scene->SceneName()) : std::nullopt;
    if (!best) return text + "   skipped";
    return text + "   " + StarsText(best->stars) + "   " + std::to_string(best->moves) +
           (best->moves == 1 ? " move" : " moves");
}

std::vector<LevelSlotButton*> LevelSelectWindow::Slots() const {
    std::vector<LevelSlotButton*> slots = GetNode().GetComponentsInChildren<LevelSlotButton>(true);
    // Fill hands out levels by position in this list, so the order must follow the slot numbers
    // and not the node tree.
    std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->Slot() < b->Slot(); });
    return slots;
}

void LevelSelectWindow::OnEnabled() {
    for (LevelSlotButton* slot : Slots()) {
        // The window can be enabled many times; dropping the old subscription first keeps one
        // press from calling Choose more than once.
        slot->onChosen.UnsubscribeAll(this);
        slot->onChosen.Subscribe(this, &LevelSelectWindow::Choose);
    }
    const int perPage = static_cast<int>(Slots().size());
    // Only the first opening picks a page; afterwards the page last shown is kept.
    if (_page < 0 && perPage > 0) {
        // Opened on the page of the level being played.
        const int playing = Replay() && Replay()->IsReplaying() ? Replay()->ReplayedLevel()
                                                                : GameSaver::GameSaver::Save().LevelIndex;
        // The saved index may lie outside the container, so it is clamped first. With 10 slots,
        // level 23 opens page 2.
        _page = std::clamp(playing, 0, std::max(Levels() - 1, 0)) / perPage;
    }
    Fill();
}

void LevelSelectWindow::TurnPage(int step) {
    const int perPage = static_cast<int>(Slots().size());
    if (perPage == 0) return;
    // Rounded up, so 25 levels in 10 slots make 3 pages; at least 1, as the remainder below can't
    // be taken by 0.
    const int pages = std::max(1, (Levels() + perPage - 1) / perPage);
    // A remainder keeps the sign of a negative number, hence the second round: from page 0 of 3,
    // step -1 gives -1, then 2.
    _page = ((std::max(_page, 0) + step) % pages + pages) % pages;
    Fill();
}

void LevelSelectWindow::Fill() {
    const std::vector<LevelSlotButton*> slots = Slots();
    const int perPage = static_cast<int>(slots.size());
    const int first = std::max(_page, 0) * perPage;
    const int levels = Levels();
    for (int i = 0; i < perPage; ++i) {
        const int level = first + i;
        if (level >= levels)
            slots[static_cast<std::size_t>(i)]->Show("", false);
        else
            slots[static_cast<std::size_t>(i)]->Show(SlotText(level), IsReached(level));
    }
    if (!_title.IsAlive()) return;
    if (levels == 0) {
        _title->SetText("No levels to choose here");
        return;
    }
    _title->SetText("Levels " + std::to_string(first + 1) + "\u2013" + std::to_string(std::min(first + perPage, levels)) +
                    " of " + std::to_string(levels));
}

void LevelSelectWindow::Choose(int slot) {
    // The slot number must match the button's position in Slots(), counted from 0, to name the
    // level that Fill wrote there: page 2 of 10 slots, slot 3, is level 23.
    const int level = std::max(_page, 0) * static_cast<int>(Slots().size()) + slot;
    if (IsReached(level)) Replay()->Replay(level);
}

}  // namespace Kestrel
