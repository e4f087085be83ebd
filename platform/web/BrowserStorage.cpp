/*
 * Mirrors a folder of Emscripten's in-memory file system in IndexedDB. Mount attaches the folder
 * and reads the stored files in, and Persist writes later changes out; both hold up the C++ caller
 * until the browser's asynchronous sync has answered. They share isMounted, which must be set by a
 * successful Mount before Persist does anything.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include "platform/engine/Log.h"

namespace {

bool isMounted = false;

// 1 on success, 0 when the folder could only be kept in memory.
EM_ASYNC_JS(int, MountIndexedFolder, (const char* folder), {
    const path = UTF8ToString(folder);
    if (typeof indexedDB === 'undefined') return 0;
    try {
        // The mount point has to exist before IDBFS can be mounted on it.
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        console.warn('quillorun: cannot mount ' + path + ': ' + error);
        return 0;
    }
    return await new Promise((resolve) => FS.syncfs(true, (error) => {
        if (error) console.warn('quillorun: cannot read ' + path + ' from IndexedDB: ' + error);
        resolve(error ? 0 : 1);
    }));
});

// False syncs from memory to IndexedDB; Mount passes true for the other direction.
EM_ASYNC_JS(int, WriteIndexedFolders, (), {
    return await new Promise((resolve) => FS.syncfs(false, (error) => {
        if (error) console.warn('quillorun: cannot write to IndexedDB: ' + error);
        resolve(error ? 0 : 1);
    }));
});

}  // namespace

namespace engine {

bool BrowserStorage::Mount(const std::string& folder) {
    isMounted = MountIndexedFolder(folder.c_str()) == 1;
    if (!isMounted) Log::Warning("browser storage: ", folder, " is kept for this visit only (no IndexedDB)");
    return isMounted;
}

bool BrowserStorage::Persist() {
    // Also covers a mount whose first read failed: nothing is written then, so stored files that
    // could not be read are not overwritten.
    if (!isMounted) return false;
    const bool written = WriteIndexedFolders() == 1;
    if (!written) Log::Error("browser storage: the browser did not keep the last change");
    return written;
}

bool BrowserStorage::mounted() { return isMounted; }

}  // namespace engine
