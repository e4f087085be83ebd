#!/usr/bin/env bash
# Configures and builds the project into build/<type> (Release unless BUILD_TYPE says otherwise).
# SANITIZE=1 builds into build/sanitize instead, under AddressSanitizer and
# UndefinedBehaviorSanitizer (QUILLORUN_SANITIZE), without the benchmarks. JOBS sets the number
# of parallel build jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
type=${BUILD_TYPE:-Release}
jobs=${JOBS:-$(nproc)}
options=()
if [[ "${SANITIZE:-0}" == 1 ]]; then
  dir="$root/build/sanitize"
  options+=(-DQUILLORUN_SANITIZE=ON -DQUILLORUN_BENCHMARKS=OFF)
else
  dir="$root/build/${type,,}"
fi
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "${options[@]}" >/dev/null
cmake --build "$dir" -j"$jobs"
echo "$dir"
