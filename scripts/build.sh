#!/usr/bin/env bash
# Configures and builds the project into build/<type> (Release unless BUILD_TYPE says otherwise).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
type=${BUILD_TYPE:-Release}
dir="$root/build/${type,,}"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" >/dev/null
cmake --build "$dir" -j"$(nproc)"
echo "$dir"
