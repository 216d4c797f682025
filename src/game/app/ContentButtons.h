#pragma once

// The names of the buttons the game's content can show, known before the game runs.

#include <set>
#include <string>

namespace Kestrel {

// The names of the nodes carrying a Button in the content files the game
// uses: its scenes (the game's context, the tutorial's and the levels' base
// scenes), the templates the level scene copies, and every template or data
// asset those name, followed through their content paths. A file the game
// never reads is never opened: an unused FIFO would block, an unused broken
// file would name buttons no screen shows. Each file is read once, through
// the content library's reader (regular files within the size bound only),
// and walked without recursion, however deep it nests. A file that cannot be
// read or parsed names no buttons; the game refuses it, naming it, when it
// starts or builds the scene that uses it.
class ContentButtons {
public:
    static std::set<std::string> Names(const std::string& contentRoot);
};

}  // namespace Kestrel
