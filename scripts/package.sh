#!/usr/bin/env bash
# Builds the Debian package of Frostmark into build-deb/: the game in
# /usr/games, its data set in /usr/share/games/frostmark, a desktop entry, an
# icon, the manual page and AppStream metadata (checked with appstreamcli
# when it is installed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# dpkg-shlibdeps finds the libraries the package depends on.
if ! command -v dpkg-shlibdeps >/dev/null; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq dpkg-dev </dev/null
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain packaging/org.frostmark.Frostmark.metainfo.xml
fi
cmake -S . -B build-deb -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DFROSTMARK_TESTS=OFF -DFROSTMARK_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DFROSTMARK_INSTALL_DATADIR=share/games/frostmark >/dev/null
cmake --build build-deb -j"$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)
ls build-deb/frostmark_*.deb
