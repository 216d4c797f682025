/*
 * Names a window asset by GetName() when that is not empty, otherwise by its file name.
 */
#include "game/UserInterfaceManager/WindowData.h"

namespace Kestrel::UserInterfaceManager {

std::string WindowData::AssetName() const {
    if (!GetName().empty()) return GetName();
    const std::string& path = GetPath();
    const std::size_t slash = path.find_last_of('/');
    // The folder is cut off before the dot is sought, so a dot in a folder name is not taken for
    // the extension: ui.v2/Shop gives Shop.
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace Kestrel::UserInterfaceManager
