#!/usr/bin/env bash
# Installs the Debian packages Frostmark needs, and those named on the command
# line, only those that are missing.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libadplug-dev libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev python3 "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" </dev/null
fi
