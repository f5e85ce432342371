#!/usr/bin/env bash
# Draws frostmark.png, the 64 x 64 desktop icon: aurora, ice crystal and snow.
# Needs ImageMagick; the icon is kept in the repository, so only a change of
# the design needs this.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 64x64 xc:none \
  -fill '#0b1a3a' -draw 'roundrectangle 1,1 62,62 10,10' \
  -fill '#1f8f6a' -draw 'polygon 4,14 18,7 34,11 50,4 60,8 60,13 48,10 34,17 18,13 4,20' \
  -fill '#cfe6ff' -draw 'polygon 2,54 14,46 22,50 30,44 40,51 50,45 62,52 62,62 2,62' \
  -stroke '#ffffff' -strokewidth 3 -draw 'line 32,18 32,44' -draw 'line 21,24 43,38' -draw 'line 21,38 43,24' \
  -strokewidth 2 -draw 'line 28,20 32,24' -draw 'line 36,20 32,24' -draw 'line 28,42 32,38' -draw 'line 36,42 32,38' \
  -strip -define png:exclude-chunks=date,time PNG32:frostmark.png
