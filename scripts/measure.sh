#!/usr/bin/env bash
# Measures what the game costs a processor. First as a player meets it: the
# game in its window at the size it opens with on a 1280 x 1024 screen, on a
# virtual X server (Xvfb, where OpenGL is done in software, as in virtual
# machines and remote desktops), clicked with xdotool, its processor time
# read from /proc while it waits in the start menu and on the overworld, on
# the overworld with music (SDL's dummy audio driver), and over the start of
# a new game (the file selector and the wipes), and a script's wait on the
# overworld played in the window. Then the game's own work
# without a display: start-up and entering a game on SDL's offscreen driver
# at scale 1, the whole story replayed headless, and the benchmarks' ratios
# (an overworld frame against a plain copy of as many bytes, a present of
# the window against a plain copy of its bytes, a second of music rendered
# against a second of sound).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
scripts/setup.sh xvfb xdotool >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
IDLE_MS=${IDLE_MS:-10000}

# The right button skips the title and the intro at their first pause; then
# the menu's "new game" and the file selector's main button (the centres of
# their areas in the layout table).
through_intro=$'wait 50\nrclick 160 100\nwait 300'
new_game=$'click 97 27\nclick 33 130'

# The processor time a process has used so far, in hundredths of a second.
ticks_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The user and system time `times` prints for the children, in seconds.
seconds_of_times() { tail -1 | awk '{ split($1, u, "m"); split($2, s, "m"); printf "%.3f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }'; }

# A virtual X server for the rest of the subshell it is started in; it ends
# with the subshell, and so does the game started there.
game=""
own_display() {
    local display=$work/display.$BASHPID
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display" >/dev/null 2>&1 &
    server=$!
    trap 'kill $game $server 2>/dev/null; wait' EXIT
    for _ in $(seq 50); do [[ -s $display ]] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$display")
}

# One game in a window, clicked; prints the ticks it used waiting in the
# menu, starting a new game, and waiting on the overworld.
in_window() {
    own_display
    local run=$work/window window
    rm -rf "$run"
    mkdir -p "$run/saves"
    XDG_CONFIG_HOME=$run/config build/frostmark --seed 1 "$@" --data build/data --saves "$run/saves" >/dev/null 2>&1 &
    game=$!
    window=""
    for _ in $(seq 50); do
        window=$(xdotool search --pid "$game" 2>/dev/null | head -1) && [[ -n $window ]] && break
        sleep 0.2
    done
    [[ -n $window ]] || { echo "the window did not open" >&2; exit 1; }
    # Where the 320 x 200 screen lies in the window: 4:3, centred.
    local WIDTH HEIGHT X Y SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local width=$WIDTH height=$((WIDTH * 3 / 4))
    ((height <= HEIGHT)) || { height=$HEIGHT; width=$((HEIGHT * 4 / 3)); }
    local left=$(((WIDTH - width) / 2)) top=$(((HEIGHT - height) / 2))
    point() { xdotool mousemove --window "$window" $((left + $1 * width / 320)) $((top + $2 * height / 200)); }
    press() { point "$1" "$2"; xdotool click "${3:-1}"; }
    local idle_s=$((IDLE_MS / 1000)) before menu start world
    # The right button skips the title and the intro; then the menu waits.
    sleep 3; press 160 100 3; sleep 3; press 160 100 3; sleep 4
    before=$(ticks_of "$game"); sleep "$idle_s"; menu=$(($(ticks_of "$game") - before))
    # "New game", the file selector's main button, and what follows for 8 s.
    before=$(ticks_of "$game"); press 97 27; sleep 1.5; press 33 130; sleep 8; start=$(($(ticks_of "$game") - before))
    # The overworld waits with the mouse on the command bar.
    point 292 40; sleep 1
    before=$(ticks_of "$game"); sleep "$idle_s"; world=$(($(ticks_of "$game") - before))
    echo "$menu $start $world"
}

# The processor seconds a run of the game with a script takes in a window.
scripted_in_window() {
    own_display
    printf '%s\n' "$1" > "$work/window-script.txt"
    rm -rf "$work/window-saves"
    ( XDG_CONFIG_HOME=$work/window-config build/frostmark --data build/data --saves "$work/window-saves" --seed 1 \
        --no-music --script "$work/window-script.txt" >/dev/null 2>&1; times ) | seconds_of_times
}

share() { awk -v t="$1" -v ms="$IDLE_MS" 'BEGIN { printf "%.1f %%", t / (ms / 1000) }'; }
read -r menu start world < <(in_window --no-music)
read -r _ _ with_music < <(SDL_AUDIODRIVER=dummy in_window)
entered=$(scripted_in_window "$through_intro"$'\n'"$new_game"$'\nwait 10\nquit')
waited=$(scripted_in_window "$through_intro"$'\n'"$new_game"$'\n'"wait $IDLE_MS"$'\nquit')
echo "the window, waiting in the start menu:        $(share "$menu") of a core"
echo "the window, waiting on the overworld:         $(share "$world") of a core"
echo "the window, the overworld with music:         $(share "$with_music") of a core"
echo "the window, the start of a new game (8 s):    $(awk -v t="$start" 'BEGIN { printf "%.2f s", t / 100 }') of processor time"
echo "the window, a script waiting on the overworld: $(share "$(awk -v a="$waited" -v b="$entered" 'BEGIN { print (a - b) * 100 }')") of a core"

# The processor seconds a run of the game takes, on the offscreen driver at
# scale 1.
cpu_seconds() {
    local script=$1; shift
    printf '%s\n' "$script" > "$work/script.txt"
    ( SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=none SDL_AUDIODRIVER=dummy \
        build/frostmark --data build/data --saves "$work/saves" --seed 1 --scale 1 --no-aspect \
        --script "$work/script.txt" "$@" >/dev/null 2>&1; times ) | seconds_of_times
}

startup=$(cpu_seconds "$through_intro"$'\nquit' --no-music)
entered=$(cpu_seconds "$through_intro"$'\n'"$new_game"$'\nwait 10\nquit' --no-music)
echo "start-up to the menu, the intro skipped:      $(awk -v a="$startup" 'BEGIN { printf "%.0f ms", a * 1000 }') of processor time"
echo "from the menu into a new game:                $(awk -v a="$entered" -v b="$startup" 'BEGIN { printf "%.0f ms", (a - b) * 1000 }') of processor time"
# The whole story, as the test suite's player plays it, replayed headless.
mkdir -p "$work/story"
FROSTMARK_PLAYTHROUGH_OUT="$work/story" build/frostmark_tests --gtest_filter='Seeds/PlaythroughTest.*/0' >/dev/null 2>&1
story=$( ( build/frostmark --headless --data build/data --saves "$work/story" --no-music --seed 1 --pass-rate 1000 \
              --script "$work/story/seed1.txt" >/dev/null 2>&1; times ) | seconds_of_times)
echo "the whole story played headless:             $(awk -v a="$story" 'BEGIN { printf "%.2f", a }') s of processor time"
build/frostmark_bench --benchmark_filter='BM_OverworldFrame|BM_PresentScaledOnProcessor|BM_RenderOneSecond' 2>/dev/null |
    awk 'function ratio() { for (i = 1; i <= NF; ++i) if ($i ~ /^ratio=/) return sprintf("%.1f", substr($i, 7)) }
         /BM_OverworldFrame/ { print "an overworld frame against a plain copy:      " ratio() }
         /BM_PresentScaledOnProcessor/ { print "a present at 1280 x 960 against a copy:       " ratio() }
         /BM_RenderOneSecond/ { printf "a second of music rendered:                  %.2f %% of a core\n", $4 / 10 }'
