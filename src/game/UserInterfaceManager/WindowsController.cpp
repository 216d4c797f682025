/*
 * Makes windows from their data, keeps them by id and switches between them. A switch has two
 * halves: SetWindow with data records the target, and SetWindow without arguments shows it, either
 * at once or when the previous window's closing animation ends. currentWindow is the target, while
 * lastWindow is the one the latest finished switch showed. Callbacks hold handles because the
 * controller or the window may be gone by the time they run.
 */
#include "game/UserInterfaceManager/WindowsController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DependencyContainer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::UserInterfaceManager {

void WindowsController::Describe(Engine::TypeDescription<WindowsController>& type) {
    type.Field("canvas", &WindowsController::canvas);
    type.Field("createAllWindows", &WindowsController::createAllWindows);
    type.Field("firstWindowData", &WindowsController::firstWindowData);
    type.Field("windowsData", &WindowsController::windowsData);
    type.Inject(&WindowsController::container);
}

void WindowsController::Setup(Engine::TemplateRef<Engine::Canvas> canvasTemplate, std::vector<WindowData*> windows,
                              WindowData* first, bool createAll) {
    canvas = canvasTemplate;
    windowsData = std::move(windows);
    firstWindowData = first;
    createAllWindows = createAll;
}

void WindowsController::OnCreated() {
    windowsDic.clear();
    // The canvas comes before the windows because WindowParent hangs them under it; without one
    // they go under the controller's own node.
    if (canvas) {
        // Through the container too: buttons on the canvas may need collaborators.
        Engine::Canvas* copy = container ? container->Instantiate(canvas, &GetNode()) : canvas.Instantiate(GetNode());
        copy->GetNode().SetName(canvas.Prototype()->GetNode().GetName());
        _canvasInstance = copy;
    }
    if (firstWindowData) {
        CreateWindow(*firstWindowData);
        SetWindow(*firstWindowData, false);
    }
    if (createAllWindows)
        for (const WindowData* data : windowsData)
            if (data) CreateWindow(*data);
}

Engine::SceneNode& WindowsController::WindowParent() {
    if (Engine::Canvas* copy = _canvasInstance.Get()) return copy->GetNode();
    return GetNode();
}

Window* WindowsController::Find(const std::string& id) const {
    auto found = windowsDic.find(id);
    return found == windowsDic.end() ? nullptr : found->second.Get();
}

void WindowsController::CreateWindow(const WindowData& data) {
    if (windowsDic.contains(data.Id())) {
        Engine::Log::Error("Повторяющийся Id '{0}' в объекте '{1}'", data.Id(), data.AssetName());
        return;
    }
    const Engine::TemplateRef<Window>& prefab = data.WindowPrefab();
    if (!prefab) {
        Engine::Log::Error("Не задан шаблон окна в объекте '{0}'", data.AssetName());
        return;
    }
    Window* window = container ? container->Instantiate(prefab, &WindowParent()) : prefab.Instantiate(WindowParent());
    if (!window) return;
    Engine::SceneNode& node = window->GetNode();
    node.SetName(data.Id());
    // A new window stays hidden until a switch activates it, so creating all windows ahead shows
    // none of them.
    node.SetActive(false);
    windowsDic[data.Id()] = window;
}

void WindowsController::SetWindow(const WindowData& data, bool closeLastWindow) {
    if (Window* window = Find(data.Id())) {
        currentWindow = window;
        // Kept in a member because the second half may run later. If A is closing for B and
        // another closing switch asks for C, the waiting callback reads the members afresh and
        // shows C.
        needClose = closeLastWindow;
        if (closeLastWindow && lastWindow.IsAlive()) {
            auto self = Engine::Handle<WindowsController>(this);
            lastWindow->CloseWindow([self] {
                if (WindowsController* controller = self.Get()) controller->SetWindow();
            });
        } else {
            SetWindow();
        }
        return;
    }
    // Windows not made ahead are created on first use, but only for data in this controller's
    // list, matched by address and not by id.
    if (std::find(windowsData.begin(), windowsData.end(), &data) != windowsData.end()) {
        CreateWindow(data);
        // CreateWindow can fail, for instance without a template; calling SetWindow again without
        // this check would then recurse without end.
        if (Find(data.Id())) SetWindow(data, closeLastWindow);
        return;
    }
    Engine::Log::Error("Не найдено окно с Id '{0}'", data.Id());
}

void WindowsController::SetWindow() {
    // The old window is handled before the new one: when both are the same, it ends up active and
    // focused.
    if (Window* last = lastWindow.Get()) {
        last->GetNode().SetActive(!needClose);
        last->IsFocus = false;
    }
    Window* window = currentWindow.Get();
    if (!window) return;
    window->IsFocus = true;
    lastWindow = window;
    window->GetNode().SetActive(true);
}

void WindowsController::CloseCurrentWindow(bool closeWindow) {
    Window* window = currentWindow.Get();
    if (!window) return;
    auto self = Engine::Handle<WindowsController>(this);
    // The callback acts on the window it closed: a window switched to while
    // this one was closing is not this close's to hide.
    auto closed = Engine::Handle<Window>(window);
    // currentWindow is cleared only when the close ends, and only if no switch has replaced it
    // meanwhile. lastWindow still names the hidden window, so the next closing switch goes through
    // at once, as a hidden window has no animation to wait for.
    window->CloseWindow([self, closed, closeWindow] {
        WindowsController* controller = self.Get();
        Window* window = closed.Get();
        if (!controller || !window) return;
        window->GetNode().SetActive(!closeWindow);
        window->IsFocus = false;
        if (controller->currentWindow.Get() == window) controller->currentWindow.Reset();
    });
}

}  // namespace Kestrel::UserInterfaceManager
