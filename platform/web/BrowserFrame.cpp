#include "platform/web/BrowserFrame.h"

#include <emscripten.h>

extern "C" void quillorun_keep_page_helpers();

namespace {

// The time from the last animation frame to now is the game's own work for its frame; the
// page keeps the last 600 of them, in milliseconds.
EM_ASYNC_JS(void, AwaitAnimationFrame, (), {
    const run = window.quillorun || (window.quillorun = {});
    const now = performance.now();
    if (run.frameStartedAt !== undefined) {
        run.work = run.work || [];
        run.work.push(now - run.frameStartedAt);
        if (run.work.length > 600) run.work.shift();
    }
    run.frames = (run.frames || 0) + 1;
    await new Promise((resolve) => requestAnimationFrame(resolve));
    run.frameStartedAt = performance.now();
});

EM_JS(void, SetPageScene, (const char* scene), {
    const run = window.quillorun || (window.quillorun = {});
    run.scene = UTF8ToString(scene);
    run.scenes = run.scenes || [];
    run.scenes.push({scene: run.scene, at: performance.now()});
});

}  // namespace

namespace engine {

void WaitForBrowserFrame() {
    // Named, so that the page helpers SDL's sound needs are linked in (web/library.js).
    static const bool kept = (quillorun_keep_page_helpers(), true);
    (void)kept;
    AwaitAnimationFrame();
}

void ReportSceneToPage(const std::string& scene) {
    static std::string reported;
    if (scene == reported) return;
    reported = scene;
    SetPageScene(scene.c_str());
}

}  // namespace engine
