#pragma once

// How the program was started: development build, inside the editor.

namespace Kestrel::Engine {

// How the program was started; both off unless a setting or a test turns them on.
struct BuildFlags {
    bool developmentBuild = false;
    bool isEditor = false;

    // The flags this process was started with (the program's --dev option
    // sets developmentBuild); every frame loop starts from a copy.
    static BuildFlags& ForProgram() {
        static BuildFlags flags;
        return flags;
    }
};

}  // namespace Kestrel::Engine
