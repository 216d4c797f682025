#include "frontends/desktop/GlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

namespace Kestrel::Frontends {

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The GL driver and the libraries that loaded it stay loaded until the
// program ends. Unloaded at exit, their allocations would turn into leaks
// the sanitizer builds report although nothing was lost; and a second
// window of the same run finds the driver ready.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            if (!name || !*name) return 0;
            const char* kDriverParts[] = {"_dri.so", "libgallium", "libEGL_mesa", "libglapi", "libGLX_mesa"};
            for (const char* part : kDriverParts)
                if (std::strstr(name, part)) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

bool GlWindow::CanShowWindow() {
    if (!HasDisplay()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real = driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

std::unique_ptr<GlWindow> GlWindow::Open(const Options& options, std::string* error) {
    auto fail = [error](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // An explicit SDL_VIDEODRIVER from the user wins over the hint.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video cannot start");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    std::unique_ptr<GlWindow> window(new GlWindow());
    window->_offscreen = options.offscreen;
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->_window) return fail("SDL cannot open a window");
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) return fail("no OpenGL ES 3.0 context");
    KeepDriverLoaded();
    if (epoxy_gl_version() < 30) {
        if (error) *error = "the OpenGL ES context is older than 3.0";
        return nullptr;
    }
    if (!options.offscreen) window->_vsync = SDL_GL_SetSwapInterval(1) == 0;
    return window;
}

GlWindow::~GlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    // SDL video stays up until the program ends: the GL driver it loaded
    // is not unloaded under a later window of the same run.
}

int GlWindow::PixelWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return width;
}

int GlWindow::PixelHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return height;
}

int GlWindow::WindowWidth() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return width;
}

int GlWindow::WindowHeight() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return height;
}

void GlWindow::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace Kestrel::Frontends
