#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly, from Debian's own source
# packages: SDL2, SDL2_image (its built-in PNG loader), SDL2_mixer (WAV and its built-in
# Ogg Vorbis decoder), FreeType and SDL2_ttf, Box2D and SQLite. The sources are fetched with
# a private apt source list beside the build, so the system's apt configuration is never
# changed. Everything lands in build/web-deps/prefix; a finished library is not built again.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work="$root/build/web-deps"
prefix="$work/prefix"
jobs=${JOBS:-$(nproc)}
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/src" "$prefix"

fetch_sources() {
    [[ -f "$work/src/.fetched" ]] && return
    local system=/etc/apt/sources.list.d/debian.sources
    [[ -f "$system" ]] || { echo "error: $system not found: cannot tell which Debian archive to fetch sources from" >&2; exit 1; }
    # The system's own Debian archive, key and suites, as source records only.
    sed 's/^Types:.*$/Types: deb-src/' "$system" > "$work/apt/parts/debian-src.sources"
    local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/parts"
                   -o "Dir::State::Lists=$work/apt/lists")
    apt-get "${options[@]}" update -qq
    (cd "$work/src" && apt-get "${options[@]}" source --download-only -qq \
        libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image freetype box2d sqlite3)
    for archive in "$work"/src/*.orig.tar.*; do
        case "$archive" in *.asc) continue ;; esac
        tar xf "$archive" -C "$work/src"
    done
    touch "$work/src/.fetched"
}

# One CMake project, configured for WebAssembly and installed into the prefix.
cmake_part() {
    local name=$1 source=$2
    shift 2
    [[ -f "$work/.$name.done" ]] && return
    echo "== building $name for WebAssembly" >&2
    emcmake cmake -S "$source" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log"
    cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log"
    cmake --install "$work/build-$name" >>"$work/$name.log"
    touch "$work/.$name.done"
}

# SQLite's sources make their single-file form with tclsh on the host; that file is then
# compiled for WebAssembly without threads or loadable extensions.
sqlite_part() {
    [[ -f "$work/.sqlite.done" ]] && return
    echo "== building SQLite for WebAssembly" >&2
    local source=("$work"/src/sqlite3-*/)
    local build="$work/build-sqlite"
    mkdir -p "$build"
    (cd "$build" && "${source[0]}configure" --disable-tcl >"$work/sqlite.log" && make sqlite3.c >>"$work/sqlite.log")
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" -o "$build/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
    mkdir -p "$prefix/include"
    cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$prefix/include/"
    touch "$work/.sqlite.done"
}

command -v emcmake >/dev/null || { echo "error: emcmake not found: install the Debian package emscripten" >&2; exit 1; }
fetch_sources
src="$work/src"
mkdir -p "$prefix/lib"
cmake_part sdl2 "$(echo "$src"/SDL2-2.*)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_part freetype "$(echo "$src"/freetype-2.*)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_part sdl2-ttf "$(echo "$src"/SDL2_ttf-2.*)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_part sdl2-image "$(echo "$src"/SDL2_image-2.*)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON
cmake_part sdl2-mixer "$(echo "$src"/SDL2_mixer-2.*)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
cmake_part box2d "$(echo "$src"/box2d-2.*)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
sqlite_part
# The JSON library is headers only: the host's own (nlohmann-json3-dev) serves as it is.
if [[ ! -d "$prefix/include/nlohmann" ]]; then
    [[ -d /usr/include/nlohmann ]] || { echo "error: /usr/include/nlohmann not found: install nlohmann-json3-dev" >&2; exit 1; }
    cp -r /usr/include/nlohmann "$prefix/include/"
fi
echo "$prefix"
