#!/usr/bin/env bash
# Measures what the game costs a processor, each figure a ratio taken in one
# run: the share of a core while idle in the menu and on the overworld, the
# music's share, the time of start-up and of entering a game, and the
# benchmarks' own ratios (an overworld frame against a plain copy of as many
# bytes, a second of music rendered against a second of sound).
# The window runs on SDL's offscreen driver, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=none SDL_AUDIODRIVER=dummy
IDLE_MS=${IDLE_MS:-10000}

# The right button skips the title and the intro at their first pause; then
# the menu's "new game" and the file selector's main button (the centres of
# their areas in the layout table).
through_intro=$'wait 50\nrclick 160 100\nwait 300'
new_game=$'click 97 27\nclick 33 130'

# The processor seconds (user and system) a run of the game takes.
cpu_seconds() {
    local script=$1; shift
    printf '%s\n' "$script" > "$work/script.txt"
    local line
    line=$( ( build/frostmark --data build/data --saves "$work/saves" --seed 1 --scale 1 --no-aspect --script "$work/script.txt" "$@" \
                >/dev/null 2>&1; times ) | tail -1)
    echo "$line" | awk '{ split($1, u, "m"); split($2, s, "m"); printf "%.3f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}
share() { awk -v a="$1" -v b="$2" -v ms="$IDLE_MS" 'BEGIN { printf "%.2f %%", 100 * (a - b) / (ms / 1000) }'; }

startup=$(cpu_seconds "$through_intro"$'\nquit' --no-music)
menu_idle=$(cpu_seconds "$through_intro"$'\n'"wait $IDLE_MS"$'\nquit' --no-music)
entered=$(cpu_seconds "$through_intro"$'\n'"$new_game"$'\nwait 10\nquit' --no-music)
overworld=$(cpu_seconds "$through_intro"$'\n'"$new_game"$'\n'"wait $IDLE_MS"$'\nquit' --no-music)
with_music=$(cpu_seconds "$through_intro"$'\n'"wait $IDLE_MS"$'\nquit')

echo "start-up to the menu, the intro skipped:      $(awk -v a="$startup" 'BEGIN { printf "%.0f ms", a * 1000 }') of processor time"
echo "idle in the menu:                            $(share "$menu_idle" "$startup") of a core"
echo "the overworld at the default pass rate:       $(share "$overworld" "$entered") of a core"
echo "the music on the audio path:                  $(share "$with_music" "$menu_idle") of a core"
echo "from the menu into a new game:                $(awk -v a="$entered" -v b="$startup" 'BEGIN { printf "%.0f ms", (a - b) * 1000 }') of processor time"
# The whole story, as the test suite's player plays it, replayed headless.
mkdir -p "$work/story"
FROSTMARK_PLAYTHROUGH_OUT="$work/story" build/frostmark_tests --gtest_filter='Seeds/PlaythroughTest.*/0' >/dev/null 2>&1
story=$( ( build/frostmark --headless --data build/data --saves "$work/story" --no-music --seed 1 --pass-rate 1000 \
              --script "$work/story/seed1.txt" >/dev/null 2>&1; times ) | tail -1 |
        awk '{ split($1, u, "m"); split($2, s, "m"); printf "%.2f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
echo "the whole story played headless:             $story s of processor time"
build/frostmark_bench --benchmark_filter='BM_OverworldFrame|BM_RenderOneSecond' 2>/dev/null |
    awk '/BM_OverworldFrame/ { for (i = 1; i <= NF; ++i) if ($i ~ /^ratio=/) print "an overworld frame against a plain copy:      " substr($i, 7) }
         /BM_RenderOneSecond/ { printf "a second of music rendered:                  %.2f %% of a core\n", $4 / 10 }'
