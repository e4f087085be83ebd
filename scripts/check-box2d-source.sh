#!/usr/bin/env bash
# Developer check, not run by CI: builds Box2D from a source tree (for example the next patch
# release) and builds and tests the project against it instead of the system's Box2D, to show
# that the physics layer rests only on Box2D's public interface.
#
#   scripts/check-box2d-source.sh <box2d source tree or .tar.gz> [work dir]
#
# Debian's source packages can be fetched without touching the system's apt setup: a folder P
# holding only a deb822 file with `Types: deb-src` and the same URIs, suites and key as the
# system's own Debian list, an empty folder L with `partial/` inside, then
#   O="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=P -o Dir::State::Lists=L"
#   apt-get $O update && apt-get $O source --download-only box2d=<version>
# and this script is given the box2d_<version>.orig.tar.gz it downloads.
set -euo pipefail
if [[ $# -lt 1 ]]; then
    echo "usage: $0 <box2d source tree or .tar.gz> [work dir]" >&2
    exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source=$1
work=${2:-"$root/build/box2d-source"}
jobs=${JOBS:-6}
mkdir -p "$work"
if [[ -f "$source" ]]; then
    rm -rf "$work/src"
    mkdir -p "$work/src"
    tar -xzf "$source" -C "$work/src" --strip-components=1
    source="$work/src"
fi
if [[ ! -f "$source/CMakeLists.txt" ]]; then
    echo "$0: no CMakeLists.txt in '$source': not a Box2D source tree" >&2
    exit 1
fi
echo "Box2D from $source"
cmake -S "$source" -B "$work/box2d-build" -DCMAKE_BUILD_TYPE=Release -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_INSTALL_PREFIX="$work/box2d" >/dev/null
cmake --build "$work/box2d-build" -j"$jobs" >/dev/null
cmake --install "$work/box2d-build" >/dev/null
# The project against it: its headers and library win over the system's. A Debug build, so
# the engine's assertions are on.
cmake -S "$root" -B "$work/project" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_PREFIX_PATH="$work/box2d" \
    -Dbox2d_DIR="$work/box2d/lib/cmake/box2d" >/dev/null
cmake --build "$work/project" -j"$jobs"
if ! grep -q "$work/box2d" "$work/project/CMakeCache.txt"; then
    echo "$0: the project did not pick up the Box2D built here" >&2
    exit 1
fi
ctest --test-dir "$work/project" --output-on-failure -j"$jobs"
