#!/usr/bin/env bash
# Builds Frostmark for the web browser into build-web/: a page of our own,
# the game (frostmark.js, frostmark.wasm) and the default data set
# (frostmark.data), for any static web server.
#
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve it on 127.0.0.1 and print the address
#   scripts/web.sh --test     build, then play it in Debian's chromium (tests/web/)
#   scripts/web.sh --measure  build, then print what it costs (the README's figures)
#
# Installs Debian's emscripten when it is missing. The libraries the game
# uses (SDL2, zlib, libpng and AdPlug's OPL emulator) are built once from
# Debian's sources into a cache folder, FROSTMARK_WEB_CACHE (default
# ~/.cache/frostmark/web), and taken from there afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
next=""
for arg in "$@"; do
  case $arg in
    --serve|--test|--measure) next=$arg ;;
    *) echo "usage: scripts/web.sh [--serve | --test | --measure]" >&2; exit 2 ;;
  esac
done

jobs=$(nproc)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
need=()
packages=(emscripten nodejs dpkg-dev)
[ -z "$next" ] || [ "$next" = --serve ] || packages+=(chromium)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" </dev/null
fi
# Emscripten's optimiser finds its node modules here.
export NODE_PATH=/usr/share/nodejs

cache=${FROSTMARK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/frostmark/web}
prefix=$cache/prefix
stamp=$prefix/.complete-$(emcc -dumpversion)-1

fetch_sources() {  # Debian's sources of the libraries, from a source list of our own
  local lists=$cache/apt sources=$cache/apt/sources.list
  mkdir -p "$lists/lists/partial" "$cache/src"
  : >"$sources"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >>"$sources"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /Types:[^\n]*deb/ && !/Enabled: *no/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >"$lists/$(basename "$f")"
  done
  local apt=(apt-get -q -o Dir::Etc::sourcelist="$sources" -o Dir::Etc::sourceparts="$lists"
             -o Dir::State::Lists="$lists/lists" -o APT::Sandbox::User=root)
  "${apt[@]}" update >/dev/null
  (cd "$cache/src" && "${apt[@]}" source --download-only libsdl2 zlib libpng1.6 adplug >/dev/null)
  for tarball in "$cache"/src/*.orig.tar.*; do tar -xf "$tarball" -C "$cache/src"; done
}

build_libraries() {
  local src=$cache/src obj=$cache/obj
  rm -rf "$prefix" "$obj"
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include/adplug" "$obj"
  (cd "$src"/zlib-*/ && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
     emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null && emmake make distclean >/dev/null)
  emcmake cmake -S "$src"/libpng-*/ -B "$obj/png" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH >/dev/null
  cmake --build "$obj/png" -j"$jobs" >/dev/null && cmake --install "$obj/png" >/dev/null
  # A static libpng needs zlib on the same line.
  sed -i 's/^Libs: \(.*-lpng16\)$/Libs: \1 -lz/' "$prefix"/lib/pkgconfig/libpng*.pc
  emcmake cmake -S "$src"/SDL2-*/ -B "$obj/sdl" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
  cmake --build "$obj/sdl" -j"$jobs" >/dev/null && cmake --install "$obj/sdl" >/dev/null
  # Of AdPlug the game uses the OPL2 emulator alone, which needs only the C library.
  local adplug=("$src"/adplug-*/src)
  cp "$adplug"/{emuopl.h,opl.h,fmopl.h} "$prefix/include/adplug/"
  emcc -O2 -c "$adplug/fmopl.c" -o "$obj/fmopl.o"
  em++ -O2 -fexceptions -c "$adplug/emuopl.cpp" -o "$obj/emuopl.o"
  emar rcs "$prefix/lib/libadplug.a" "$obj/fmopl.o" "$obj/emuopl.o"
  cat >"$prefix/lib/pkgconfig/adplug.pc" <<EOF
prefix=$prefix
Name: adplug
Description: AdPlug's OPL2 emulator
Version: 2.3.3
Libs: -L\${prefix}/lib -ladplug
Cflags: -I\${prefix}/include
EOF
  touch "$stamp"
}

if [ ! -f "$stamp" ]; then
  echo "Building SDL2, zlib, libpng and AdPlug's emulator for the browser into $cache (once)"
  [ -d "$cache/src" ] && ls "$cache"/src/SDL2-*/ >/dev/null 2>&1 || fetch_sources
  build_libraries
fi

# The data set is made by the native generator; the browser test plays the
# native game beside the page and clicks the generator's layout table.
scripts/setup.sh
cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target default_data frostmark

# Only our own prefix: without this the host's SDL2 headers are picked up silently.
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig emcmake cmake -S . -B build-emscripten -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH -DFROSTMARK_WEB_DATA="$root/build/data" >/dev/null
cmake --build build-emscripten -j"$jobs" --target frostmark

rm -rf build-web
mkdir -p build-web
cp web/index.html build-emscripten/frostmark.js build-emscripten/frostmark.wasm build-emscripten/frostmark.data build-web/
echo "The browser build is in build-web/ ($(du -sh build-web | cut -f1))"

case $next in
  --serve) exec node web/serve.mjs build-web 8080 ;;
  --test|--measure)
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    if [ "$next" = --test ]; then exec node --test tests/web/play.test.mjs; else exec node tests/web/figures.mjs; fi ;;
esac
