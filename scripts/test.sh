#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs the whole test suite: in the Release
# build through CTest, then the browser build in a headless Chromium, then the suite again in a
# build under AddressSanitizer and UndefinedBehaviorSanitizer, where any sanitizer report ends
# its program with a failure and so fails the run. JOBS sets the number of parallel build and
# test jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export JOBS=${JOBS:-$(nproc)}
"$root/scripts/install-deps.sh"

start=$SECONDS
dir=$("$root/scripts/build.sh" | tail -n 1)
ctest --test-dir "$dir" --output-on-failure -j"$JOBS"
release=$((SECONDS - start))

start=$SECONDS
"$root/scripts/web/test.sh"
browser=$((SECONDS - start))

start=$SECONDS
# The reports say where, with the whole stack; the leak suppressions come with each test.
export UBSAN_OPTIONS=print_stacktrace=1
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1
dir=$(SANITIZE=1 "$root/scripts/build.sh" | tail -n 1)
ctest --test-dir "$dir" --output-on-failure -j"$JOBS"
sanitized=$((SECONDS - start))

echo "test.sh: Release build and tests ${release} s, browser build and tests ${browser} s," \
     "sanitized build and tests ${sanitized} s"
