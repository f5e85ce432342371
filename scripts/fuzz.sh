#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer, ASan, UBSan) with clang in build-fuzz/,
# seeds each from the default data set and runs each for SECONDS (default 60),
# at most FUZZ_JOBS (default 4) at once.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 world song
#
# Per target, in build-fuzz/fuzzing/: seeds/T (made afresh), corpus/T (kept
# between runs), findings/T (inputs that crashed or hung) and T.log. Replay a
# finding with build-fuzz/fuzz_T FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
all=(world saved_game mcp mcb pic font message_file song script command_line settings_file)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all[@]}"); fi
build=build-fuzz
work="$build/fuzzing"

scripts/setup.sh clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFROSTMARK_FUZZ=ON -DFROSTMARK_TESTS=OFF -DFROSTMARK_BENCH=OFF >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-6}" >/dev/null

# Seeds: the data set's files of each kind, and what fuzz_seeds makes.
rm -rf "$work/seeds"
mkdir -p "$work/seeds"
"$build/fuzz_seeds" "$work/seeds"
seed() {
    local target=$1 pattern=$2
    mkdir -p "$work/seeds/$target"
    find "$build/data" -maxdepth 1 -iname "$pattern" -exec cp {} "$work/seeds/$target/" \;
}
seed world '*.WLD'
seed mcp '*.MCP'
seed mcb '*.MCB'
seed pic '*.PIC'
seed font '*.FNT'
seed message_file '*.MES'
seed song '*.CMF'

# The longest input worth trying: the whole file and a click stream after it
# for the targets that play, the longest file the loader reads for the others.
max_len() {
    case "$1" in
    world) echo 38000 ;;
    saved_game) echo 43500 ;;
    mcp) echo 130000 ;;
    mcb | pic) echo 66000 ;;
    message_file) echo 20000 ;;
    song) echo 12000 ;;
    *) echo 4096 ;;
    esac
}

run() {
    local target=$1
    mkdir -p "$work/corpus/$target" "$work/findings/$target"
    nice "$build/fuzz_$target" "$work/corpus/$target" "$work/seeds/$target" -max_total_time="$seconds" \
        -max_len="$(max_len "$target")" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1 \
        -artifact_prefix="$work/findings/$target/" >"$work/$target.log" 2>&1 || true
}

for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-4}" ]; do wait -n; done
    echo "fuzzing $target for ${seconds}s"
    run "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
    log="$work/$target.log"
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
    found=$(find "$work/findings/$target" -type f | wc -l)
    printf '%-14s %10s runs  %-22s findings: %s\n' "$target" "${runs:-?}" "${cov:-?}" "$found"
    [ "$found" -eq 0 ] || status=1
done
exit $status
