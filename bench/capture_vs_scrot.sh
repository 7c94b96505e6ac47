#!/usr/bin/env bash
# Times a whole capture of the screen to a PNG file, side by side with scrot and maim,
# on its own Xvfb screen of 1920x1080 and then of 3840x2160, each showing half text
# and half noise. The three whole processes run in turn, round after round, so that a
# change in the machine's speed hits them alike; each figure is the median of the
# rounds. Then our in-process time from the request to the PNG on disk, which shows
# how much of the whole process is start-up and exit.
# Usage: bench/capture_vs_scrot.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-15}
program="$build/program/snapwright"
content="$build/bench/bench_screen_content"
engine="$build/bench/bench_capture_engine"
for needed in "$program" "$content" "$engine"; do
    [ -x "$needed" ] || { echo "missing $needed; build the snapwright, bench_screen_content and bench_capture_engine targets" >&2; exit 1; }
done
for tool in scrot maim Xvfb; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
content_pid=
stop_screen() {
    [ -n "$content_pid" ] && { kill "$content_pid" 2>/dev/null || true; wait "$content_pid" 2>/dev/null || true; }
    [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    content_pid=
    xvfb_pid=
}
cleanup() {
    stop_screen
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Our program saves into the pictures folder under this home.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
shots="$HOME/Pictures/My Screen Shots"

now_us() { echo $(( ${EPOCHREALTIME/./} )); }

# Runs one capture and prints its microseconds; the file it wrote is left as $work/<name>.png.
run_scrot() { rm -f "$work/scrot.png"; local t=$(now_us); scrot --overwrite "$work/scrot.png" >/dev/null 2>&1; echo $(( $(now_us) - t )); }
run_maim() { rm -f "$work/maim.png"; local t=$(now_us); maim "$work/maim.png" >/dev/null 2>&1; echo $(( $(now_us) - t )); }
run_ours() {
    rm -rf "$shots"
    local t=$(now_us)
    "$program" -screen -justnow >/dev/null 2>&1
    local elapsed=$(( $(now_us) - t ))
    local file
    file=$(find "$shots" -name '*.png' 2>/dev/null | head -n 1)
    [ -n "$file" ] && mv "$file" "$work/ours.png"
    echo "$elapsed"
}

median_ms() { sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }

for size in 1920x1080 3840x2160; do
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    while [ ! -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    rm -f "$work/display"
    mkfifo "$work/ready"
    "$content" >"$work/ready" 2>/dev/null &
    content_pid=$!
    read -r _ <"$work/ready"
    rm -f "$work/ready"

    : >"$work/scrot.us"; : >"$work/maim.us"; : >"$work/ours.us"
    run_scrot >/dev/null; run_maim >/dev/null; run_ours >/dev/null # warm the caches
    for _ in $(seq "$rounds"); do
        run_scrot >>"$work/scrot.us"
        run_maim >>"$work/maim.us"
        run_ours >>"$work/ours.us"
    done
    [ -s "$work/ours.png" ] || { echo "snapwright wrote no file on $size" >&2; exit 1; }
    scrot_ms=$(median_ms <"$work/scrot.us")
    maim_ms=$(median_ms <"$work/maim.us")
    ours_ms=$(median_ms <"$work/ours.us")
    in_process_ms=$("$engine" --benchmark_filter="CaptureToPng/${size%x*}/${size#*x}/" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null \
        | awk -F, '/_median/ { printf "%.1f", $3 }')

    echo "$size, median of $rounds rounds (ms):"
    echo "  scrot $scrot_ms   maim $maim_ms   snapwright -screen -justnow $ours_ms"
    echo "$ours_ms $scrot_ms $maim_ms" | awk '{ printf "  snapwright/scrot %.2f   snapwright/maim %.2f\n", $1 / $2, $1 / $3 }'
    echo "  where it goes: request to PNG on disk in the process ${in_process_ms} ms, the rest start-up and exit"
    scrot_bytes=$(stat -c %s "$work/scrot.png")
    maim_bytes=$(stat -c %s "$work/maim.png")
    ours_bytes=$(stat -c %s "$work/ours.png")
    echo "$ours_bytes $scrot_bytes $maim_bytes" \
        | awk '{ printf "  file bytes: snapwright %d, scrot %d, maim %d; snapwright/scrot %.3f\n", $1, $2, $3, $1 / $2 }'
    stop_screen
done
