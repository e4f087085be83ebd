#!/usr/bin/env bash
# Builds the browser version and tests it in the system's Chromium (tests/web/run.mjs): the
# menu at a phone's size, a tap on Play, the save kept over a reload, and the committed
# replay of 1-1 with the desktop's outcome. Fails, naming the step, when the browser
# toolchain cannot be installed or built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
page=$("$root/scripts/web.sh" --no-serve | tail -n 1) || {
    echo "error: the browser build failed (scripts/web.sh); see above" >&2
    exit 1
}
command -v npm >/dev/null || { echo "error: npm not found: the browser tests need Node.js and npm" >&2; exit 1; }
(cd "$root/tests/web" && npm ci --no-audit --no-fund --silent) || {
    echo "error: the browser tests' playwright-core could not be installed from npm" >&2
    exit 1
}
cd "$root"
node tests/web/run.mjs --page "$page" --desktop "$root/build/release/app/quillorun" ${QUILLORUN_WEB_SHOTS:+--shots "$QUILLORUN_WEB_SHOTS"}
