#!/usr/bin/env bash
# Builds the browser version of the game into build/web and serves it on
# http://127.0.0.1:8080 (--no-serve: build only, and print the page's folder). The assets are compiled by the host build
# (build/release), the libraries by scripts/web/deps.sh, the game by Debian's Emscripten.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
serve=1
[[ "${1:-}" == "--no-serve" ]] && serve=0
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" "$root/scripts/web/debian-packages.txt"
# Emscripten's JavaScript tools need Debian's node-acorn, which a Node.js from elsewhere
# does not look for.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
host=$("$root/scripts/build.sh" | tail -n 1)
prefix=$("$root/scripts/web/deps.sh" | tail -n 1)
out="$root/build/web"
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DQUILLORUN_HOST_ASSETS="$host/assets" >/dev/null
cmake --build "$out" -j"$(nproc)" --target quillorun
page="$out/app"
echo "built: $page/index.html ($(du -ch "$page"/quillorun.{wasm,data,js} "$page/index.html" | tail -n 1 | cut -f1) to download)" >&2
if [[ $serve -eq 1 ]]; then
    echo "serving on http://127.0.0.1:8080 (Ctrl+C stops)" >&2
    cd "$page" && exec python3 -m http.server 8080 --bind 127.0.0.1
fi
echo "$page"
