#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs the whole test suite: the desktop build
# through CTest, then the browser build in a headless Chromium.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
dir=$("$root/scripts/build.sh" | tail -n 1)
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
"$root/scripts/web/test.sh"
