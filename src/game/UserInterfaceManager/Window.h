#pragma once

// The root component of an interface window.

#include <functional>
#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "game/UserInterfaceManager/IWindowAnimation.h"

namespace Kestrel::UserInterfaceManager {

// A window shown and hidden by the WindowsController, which sets IsFocus
// while the window is the one most recently switched to. Its animation is
// the first component on its node that implements IWindowAnimation, found
// when the window is created.
class Window : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<Window>&) {}

    // Runs the closing animation, then action; without an animation, or when
    // the window is already hidden, action at once. A close asked for while
    // the window is closing starts nothing new: its action runs when the
    // running close ends, after the actions asked for before it.
    void CloseWindow(std::function<void()> action);
    bool IsClosing() const { return _closing; }

    IWindowAnimation* Animation() const { return anim; }

    bool IsFocus = false;

protected:
    void OnCreated() override;
    // A hidden window's closing wait has stopped: its actions never run.
    void OnDisabled() override;

private:
    void FinishClosing();

    IWindowAnimation* anim = nullptr;
    bool _closing = false;
    std::vector<std::function<void()>> _afterClosing;
};

}  // namespace Kestrel::UserInterfaceManager
