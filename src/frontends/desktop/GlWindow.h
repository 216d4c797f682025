#pragma once

// The desktop window: an SDL2 window with an OpenGL ES 3.0 context, its
// functions reached through libepoxy. Off-screen (for screenshots, tests and
// benchmarks) it uses SDL's offscreen video driver, which needs no display:
// Mesa's software renderer draws into a buffer of the window's size.

#include <memory>
#include <string>

struct SDL_Window;

namespace Kestrel::Frontends {

class GlWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    struct Options {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        bool offscreen = false;  // no display needed; nothing is shown
        std::string title = "Kestrel";
    };

    // Nothing, and why in *error, when SDL or the context cannot be set up.
    static std::unique_ptr<GlWindow> Open(const Options& options, std::string* error);
    // Whether a window could be shown here: a display is named and SDL's
    // video driver opens on it.
    static bool CanShowWindow();
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // The size in pixels that are drawn (larger than the window's size on a
    // high-density screen).
    int PixelWidth() const;
    int PixelHeight() const;
    // Window size in the units mouse events use.
    int WindowWidth() const;
    int WindowHeight() const;
    bool IsOffscreen() const { return _offscreen; }
    bool HasVsync() const { return _vsync; }
    SDL_Window* Handle() const { return _window; }

    void Present();

private:
    GlWindow() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen = false;
    bool _vsync = false;
};

}  // namespace Kestrel::Frontends
