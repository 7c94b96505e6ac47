#!/bin/sh
# Times one whole capture to a PNG file: our engine (bench_capture_engine) against
# scrot and maim, each on its own Xvfb screen of 1920x1080 and 3840x2160.
# Usage: bench/capture_vs_scrot.sh [build-dir] [runs]
set -eu
build=${1:-build}
runs=${2:-20}
bench="$build/bench/bench_capture_engine"
[ -x "$bench" ] || { echo "missing $bench; build the bench_capture_engine target" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Mean milliseconds of `runs` runs of a command writing "$work/shot.png".
time_tool() {
    total=0
    i=0
    while [ "$i" -lt "$runs" ]; do
        rm -f "$work/shot.png"
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        [ -s "$work/shot.png" ] || { echo "no file written by $1" >&2; return 1; }
        total=$((total + end - start))
        i=$((i + 1))
    done
    echo "$total $runs" | awk '{ printf "%.2f", $1 / $2 / 1000000 }'
}

for size in 1920x1080 3840x2160; do
    width=${size%x*}
    height=${size#*x}
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    while [ ! -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"

    ours=$("$bench" --benchmark_filter="CaptureToPng/$width/$height/" --benchmark_format=csv 2>/dev/null \
        | awk -F, '/CaptureToPng/ { print $3 }')
    scrot_ms=$(time_tool scrot --overwrite "$work/shot.png")
    maim_ms=$(time_tool maim "$work/shot.png")

    echo "$size: snapwright ${ours} ms, scrot ${scrot_ms} ms, maim ${maim_ms} ms"
    echo "$ours $scrot_ms $maim_ms" | awk '{ printf "  ratio snapwright/scrot %.2f, snapwright/maim %.2f\n", $1 / $2, $1 / $3 }'

    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
    rm -f "$work/display"
done
