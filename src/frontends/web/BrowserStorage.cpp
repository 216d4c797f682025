/*
 * Sets the game's data directory to the mounted path and, while an instance lives, asks the page
 * to flush after each file written under it.
 */
#include "frontends/web/BrowserStorage.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "frontends/web/PageServices.h"

namespace Kestrel::Frontends {

BrowserStorage::BrowserStorage() {
    Engine::AtomicFile::OnWritten().Subscribe(this, &BrowserStorage::HandleFileWritten);
}

BrowserStorage::~BrowserStorage() {
    Engine::AtomicFile::OnWritten().Unsubscribe(this, &BrowserStorage::HandleFileWritten);
}

void BrowserStorage::MountAndLoad() {
    Engine::DataDirectory::SetProgramChoice(std::filesystem::path(kDataDirectory));
    kestrel_storage_mount(kDataDirectory, kWaitMilliseconds);
}

void BrowserStorage::HandleFileWritten(const std::filesystem::path& file) {
    // Only what lives in the mounted directory has a persistent copy.
    const std::string path = file.lexically_normal().string();
    // The slash keeps a sibling such as /kestrel-data-old/a from matching, and normalising has
    // already turned /kestrel-data/../a into /a.
    const std::string root = std::string(kDataDirectory) + "/";
    if (path.rfind(root, 0) == 0) kestrel_storage_flush();
}

}  // namespace Kestrel::Frontends
