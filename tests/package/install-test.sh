#!/usr/bin/env bash
# Installs the Debian package built by scripts/package.sh, plays a recorded
# game headless from the installed place (the game finds its own data), and
# removes the package again, leaving nothing behind. Needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/../.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
deb=$(ls build-deb/frostmark_*.deb)
if dpkg-query -W -f='${Status}' frostmark 2>/dev/null | grep -q "install ok installed"; then
  echo "frostmark is installed already: this test would remove it" >&2
  exit 2
fi
work=$(mktemp -d)
trap '$sudo dpkg -r frostmark >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
$sudo dpkg -i "$deb" >/dev/null
[ -x /usr/games/frostmark ] || { echo "no /usr/games/frostmark after dpkg -i" >&2; exit 1; }
farewell=$(HOME=$work /usr/games/frostmark --headless --no-music --saves "$work/saves" \
             --script tests/web/recorded-walk.txt)
case $farewell in *"DANKE F"*) ;; *) echo "the installed game did not say farewell: $farewell" >&2; exit 1 ;; esac
[ -s "$work/saves/WEB.EST" ] || { echo "the installed game saved nothing" >&2; exit 1; }
man -w frostmark >/dev/null 2>&1 || [ -f /usr/share/man/man6/frostmark.6 ] ||
  { echo "no manual page installed" >&2; exit 1; }
$sudo dpkg -r frostmark >/dev/null
left=$(ls -d /usr/games/frostmark /usr/share/games/frostmark /usr/share/applications/frostmark.desktop \
          /usr/share/metainfo/org.frostmark.Frostmark.metainfo.xml 2>/dev/null || true)
[ -z "$left" ] || { echo "left behind after dpkg -r: $left" >&2; exit 1; }
echo "the package installs, plays from /usr/games and removes cleanly"
