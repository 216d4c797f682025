#pragma once

namespace Kestrel::Engine {

// How the program was started; both off unless a setting or a test turns them on.
struct BuildFlags {
    bool developmentBuild = false;
    bool isEditor = false;
};

}  // namespace Kestrel::Engine
