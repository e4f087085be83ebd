// The game's loop in a page: between frames it hands control back to the browser until the
// next drawing of the page, so the loop runs at the screen's rate and the page stays alive.
// What the page's own script may read of the run (window.quillorun): the scene on screen,
// the frames run and how long each took. Only in the browser build.
#pragma once

#include <string>

namespace engine {

void WaitForBrowserFrame();
// Tells the page which scene is on screen, when it changed.
void ReportSceneToPage(const std::string& scene);

}  // namespace engine
