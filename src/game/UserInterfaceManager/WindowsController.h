#pragma once

// Creates the scene's interface windows from their templates and switches between them by id.

#include <map>
#include <string>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/UserInterfaceManager/Window.h"
#include "game/UserInterfaceManager/WindowData.h"

namespace Kestrel::Engine {
class DependencyContainer;
}

namespace Kestrel::UserInterfaceManager {

// One per level scene. At creation it copies the canvas template under its
// node (every window lives under that copy), then creates and shows
// firstWindowData, and with createAllWindows creates every listed window.
// A window is created on first use otherwise: its template is copied through
// the injected dependency container (without one, as a plain copy), named
// after its id and kept inactive until shown.
//
// SetWindow(data, true) closes the last window first (waiting for its
// closing animation) and hides it; SetWindow(data, false) leaves it visible,
// without focus, below the new one. CloseCurrentWindow acts, when the
// closing animation ends, on the window it closed, and leaves a window
// switched to meanwhile current.
class WindowsController : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<WindowsController>& type);

    void SetWindow(const WindowData& data, bool closeLastWindow);
    void CloseCurrentWindow(bool closeWindow);

    Window* CurrentWindow() const { return currentWindow.Get(); }
    Window* LastWindow() const { return lastWindow.Get(); }
    // A created window by id; nullptr when it has not been created.
    Window* Find(const std::string& id) const;
    // The copy of the canvas template that holds the windows.
    Engine::Canvas* CanvasInstance() const { return _canvasInstance.Get(); }

    // Setup from code, before the component is created.
    void SetContainer(Engine::DependencyContainer* dependencies) { container = dependencies; }
    void Setup(Engine::TemplateRef<Engine::Canvas> canvasTemplate, std::vector<WindowData*> windows,
               WindowData* first = nullptr, bool createAll = false);

protected:
    void OnCreated() override;

private:
    void CreateWindow(const WindowData& data);
    // The completion step of a switch.
    void SetWindow();
    Engine::SceneNode& WindowParent();

    Engine::TemplateRef<Engine::Canvas> canvas;
    bool createAllWindows = false;
    WindowData* firstWindowData = nullptr;
    std::vector<WindowData*> windowsData;
    Engine::DependencyContainer* container = nullptr;
    std::map<std::string, Engine::Handle<Window>, std::less<>> windowsDic;
    Engine::Handle<Window> lastWindow;
    Engine::Handle<Window> currentWindow;
    bool needClose = false;
    Engine::Handle<Engine::Canvas> _canvasInstance;  // the copy that replaces the template reference
};

}  // namespace Kestrel::UserInterfaceManager
