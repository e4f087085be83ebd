// The browser's lasting storage for the game's data folder: the folder is backed by the
// page's IndexedDB, read in once at start-up and written back after every change. Only in
// the browser build.
#pragma once

#include <string>

namespace engine {

class BrowserStorage final {
public:
    BrowserStorage() = delete;

    // Backs `folder` with IndexedDB and reads in what an earlier visit kept; false (logged)
    // when the browser offers no IndexedDB, and the folder then lasts as long as the page.
    static bool Mount(const std::string& folder);
    // Writes the folder's changes to IndexedDB and waits until the browser has them, so a
    // tab closed right after loses nothing; false (logged) when the browser refused.
    static bool Persist();
    static bool mounted();
};

}  // namespace engine
