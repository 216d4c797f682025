#pragma once

// The OpenGL ES 3.0 functions the renderer draws with: reached through
// libepoxy natively, and the browser's WebGL 2 (emscripten's GLES 3 headers)
// in the web page. Every file of this folder that calls GL includes this one.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
