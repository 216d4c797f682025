// The web page's program: mounts the persistent data directory, and once the
// browser has read it, starts the game on the display's refresh.

#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "frontends/web/BrowserStorage.h"
#include "frontends/web/PageServices.h"
#include "frontends/web/WebGame.h"
#include "game/app/Game.h"

namespace {

std::unique_ptr<Kestrel::Frontends::WebGame> game;
double lastFrameAt = 0;

void RunFrame() {
    const double now = emscripten_get_now();
    const double seconds = (now - lastFrameAt) / 1000.0;
    if (!game->IsFrameDue(seconds)) return;  // the canvas keeps the last frame
    game->Frame(seconds);
    lastFrameAt = now;
    if (!game->Failure().empty()) emscripten_cancel_main_loop();  // the page says why
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void KestrelWebStart(int kept) {
    game = std::make_unique<Kestrel::Frontends::WebGame>(
        std::make_unique<Kestrel::Game>(Kestrel::Frontends::WebGame::kContentRoot));
    if (std::string error = game->Start(); !error.empty()) {
        std::printf("Kestrel: the game cannot start: %s\n", error.c_str());
        kestrel_show_failure(("The game cannot start: " + error).c_str(), error.c_str());
        game.reset();
        return;
    }
    // Told by the game's notices, like every warning.
    if (!kept) Kestrel::Engine::Log::Warning(Kestrel::Frontends::BrowserStorage::kNotKept);
    lastFrameAt = emscripten_get_now();
    // At the browser's own pace (requestAnimationFrame). This call comes from
    // the storage's callback, so it returns instead of unwinding the stack.
    emscripten_set_main_loop(RunFrame, 0, 0);
}

// The page is hidden or closed.
extern "C" EMSCRIPTEN_KEEPALIVE void KestrelWebLeave() {
    if (game) game->End();
}

int main() {
    Kestrel::Frontends::BrowserStorage::MountAndLoad();
    return 0;
}
