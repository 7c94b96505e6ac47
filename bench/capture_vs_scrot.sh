#!/usr/bin/env bash
# Times a whole capture of the screen to a PNG file, side by side with scrot and maim,
# on its own Xvfb screen, for two kinds of content: the bench's own screen (half text,
# half noise) at 1920x1080 and at 3840x2160, and a desktop (a photo-like wallpaper under
# overlapping windows of text) at 1920x1080. Our captures run without the drop shadow
# and the preview (`-shadow no -preview no`, which the settings keep), so all three do
# the same job and none waits for a user. First the one-shot processes: scrot, maim and
# `snapwright -screen -justnow`, in turn, round after round, so that a change in the
# machine's speed hits them alike. Then, with our program resident, scrot again beside a
# hand-over (`snapwright -screen` started) and the capture hot key pressed through
# XTEST, both until the PNG is renamed into place: once with "Hide When Capturing" on
# (the default: the widget on the screen is hidden for the grab and the screen given
# time to be repainted without it), and once with it off. Then the selection overlay
# from the rectangle hot key (Ctrl+Print) to the overlay on the screen, its first
# opening after a start and the one after it; the resident program's peak memory during
# a capture above its idle memory, in screen-sized frames; and our capture's steps
# inside the process (grab, encode, write).
# Prints, per kind of content, one table with a column per size: each figure is the
# median of the rounds as a ratio to the scrot of the same phase (the one-shot phase for
# those with no scrot of their own), with the milliseconds beside it. A start acts on
# its command line only after a 100 ms wait, so the one-shot and the hand-over are also
# shown less that wait. Then the start-up trace of the one-shot for each screen: the time
# from exec to each step of the start-up, the capture and the exit.
# Every program it starts is given a time limit, and its Xvfb ends with it. All run in a
# D-Bus session of their own, as in a desktop's session.
# Usage: bench/capture_vs_scrot.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-15}
program="$build/program/snapwright"
content="$build/bench/bench_screen_content"
engine="$build/bench/bench_capture_engine"
until_saved="$build/bench/bench_until_saved"
startup_trace="$build/bench/bench_startup_trace"
for needed in "$program" "$content" "$engine" "$until_saved" "$startup_trace"; do
    [ -x "$needed" ] || { echo "missing $needed; build snapwright and the bench targets" >&2; exit 1; }
done
for tool in scrot maim Xvfb xdotool timeout; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)" >&2; exit 1; }
done

# What is measured: the kind of content and the screen's size.
screens=("halves 1920x1080" "desktop 1920x1080" "halves 3840x2160")
declare -A titles=(
    [halves]="half text, half noise (the bench's screen)"
    [desktop]="photo-like wallpaper and windows of text (a desktop)"
)
wait_ms=100    # a start's wait before it acts on its command line
limit_s=60     # for any one capture, start or exit
started_at=$(date +%s)
load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)

work=$(mktemp -d)
xvfb_pid=
content_pid=
resident_pid=
bus_pid=
stop_screen() {
    [ -n "$resident_pid" ] && { kill "$resident_pid" 2>/dev/null || true; wait "$resident_pid" 2>/dev/null || true; }
    [ -n "$content_pid" ] && { kill "$content_pid" 2>/dev/null || true; wait "$content_pid" 2>/dev/null || true; }
    [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    resident_pid=
    content_pid=
    xvfb_pid=
}
cleanup() {
    stop_screen
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() { echo "$*" >&2; exit 1; }

# Our program saves into the pictures folder under this home.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/columns"
chmod 700 "$XDG_RUNTIME_DIR"
# A desktop's session has a session bus, which our tray icon and Qt's accessibility
# connect to at a start: without one, each start would spend its time looking for it.
DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid") \
    || fail "no D-Bus session bus could be started"
export DBUS_SESSION_BUS_ADDRESS
bus_pid=$(cat "$work/bus.pid")
shots="$HOME/Pictures/My Screen Shots"

now_us() { echo $(( ${EPOCHREALTIME/./} )); }

# `timeout` kills the whole process group it leads, a started program's children too.
bounded() { timeout -k 5 "$limit_s" "$@"; }

# Runs one capture and prints its microseconds; the file it wrote is left as $work/<name>.png.
# All three run under the same time limit, so its small cost is in all three alike.
run_scrot() {
    rm -f "$work/scrot.png"
    local t
    t=$(now_us)
    bounded scrot --overwrite "$work/scrot.png" >/dev/null 2>&1 || fail "scrot failed or did not end"
    echo $(( $(now_us) - t ))
}
run_maim() {
    rm -f "$work/maim.png"
    local t
    t=$(now_us)
    bounded maim "$work/maim.png" >/dev/null 2>&1 || fail "maim failed or did not end"
    echo $(( $(now_us) - t ))
}
run_ours() {
    rm -rf "$shots"
    local t
    t=$(now_us)
    bounded "$program" -screen -justnow -shadow no -preview no >/dev/null 2>&1 \
        || fail "snapwright -screen -justnow failed or did not end"
    local elapsed=$(( $(now_us) - t ))
    local file
    file=$(find "$shots" -iname '*.png' 2>/dev/null | head -n 1)
    [ -n "$file" ] && mv "$file" "$work/ours.png"
    echo "$elapsed"
}

# With the program resident: the file is waited for in the captures folder.
# A hand-over prints the microseconds until the file and until the second start ended.
run_handover() { rm -f "$shots"/*.[pP][nN][gG]; bounded "$until_saved" "$shots" run "$program" -screen -preview no; }
run_hot_key() { rm -f "$shots"/*.[pP][nN][gG]; bounded "$until_saved" "$shots" key Print; }

# Waits until a resident program listens for hand-overs, and has so registered its hot keys.
await_listening() {
    local tries=0
    while [ -z "$(find "$XDG_RUNTIME_DIR" -type s 2>/dev/null)" ]; do
        kill -0 "$resident_pid" 2>/dev/null || fail "the resident program ended at its start"
        (( ++tries < limit_s * 20 )) || fail "the resident program did not listen within $limit_s s"
        sleep 0.05
    done
}

start_resident() {
    "$program" -nosplash -preview no >/dev/null 2>&1 &
    resident_pid=$!
    await_listening
    mkdir -p "$shots"
    if ! run_handover >/dev/null || ! run_hot_key >/dev/null; then fail "the resident program saved nothing"; fi
}

stop_resident() {
    bounded "$program" -exit >/dev/null 2>&1 || true
    local tries=0
    while kill -0 "$resident_pid" 2>/dev/null && (( ++tries < limit_s * 20 )); do sleep 0.05; done
    kill -KILL "$resident_pid" 2>/dev/null && echo "the resident program did not exit; killed" >&2
    wait "$resident_pid" 2>/dev/null || true
    resident_pid=
}

# Rounds of scrot, hand-over and hot key against the resident program; leaves the
# medians in resident_scrot_ms, handover_ms, handover_ended_ms and hotkey_ms, and its
# memory in idle_kib and peak_kib.
time_resident() {
    start_resident
    : >"$work/scrot.us"; : >"$work/handover.us"; : >"$work/handover-ended.us"; : >"$work/hotkey.us"
    local handover
    for _ in $(seq "$rounds"); do
        run_scrot >>"$work/scrot.us"
        handover=$(run_handover) || fail "a hand-over saved nothing"
        read -r saved ended <<<"$handover"
        echo "$saved" >>"$work/handover.us"
        echo "$ended" >>"$work/handover-ended.us"
        run_hot_key >>"$work/hotkey.us" || fail "the hot key saved nothing"
    done
    # The peak of one capture above the memory the idle program holds just before it.
    idle_kib=$(status_kib "$resident_pid" VmRSS)
    echo 5 >"/proc/$resident_pid/clear_refs" # restarts the peak from now
    run_hot_key >/dev/null || fail "the hot key saved nothing"
    peak_kib=$(status_kib "$resident_pid" VmHWM)
    stop_resident
    resident_scrot_ms=$(median_ms <"$work/scrot.us")
    handover_ms=$(median_ms <"$work/handover.us")
    handover_ended_ms=$(median_ms <"$work/handover-ended.us")
    hotkey_ms=$(median_ms <"$work/hotkey.us")
}

# Rounds of a fresh resident program's first two openings of the selection overlay;
# leaves the medians in overlay_first_ms and overlay_later_ms.
time_overlay() {
    : >"$work/overlay-first.us"; : >"$work/overlay-later.us"
    xdotool mousemove 0 0 # the lens and the panel follow the mouse, away from the probe
    for _ in $(seq "$rounds"); do
        "$program" -nosplash -preview no >/dev/null 2>&1 &
        resident_pid=$!
        await_listening
        sleep 1 # the program prepares the overlay at its first idle moment
        bounded "$until_saved" shown key Control_L+Print >>"$work/overlay-first.us" || fail "no overlay was shown"
        xdotool key Escape; sleep 0.5
        bounded "$until_saved" shown key Control_L+Print >>"$work/overlay-later.us" || fail "no overlay was shown"
        xdotool key Escape; sleep 0.5
        stop_resident
    done
    overlay_first_ms=$(median_ms <"$work/overlay-first.us")
    overlay_later_ms=$(median_ms <"$work/overlay-later.us")
}

# Sets the option in the settings the one-shot runs have written; Yes or No.
hide_when_capturing() {
    sed -i "s/\"Hide When Capturing\" value=\"[A-Za-z]*\"/\"Hide When Capturing\" value=\"$1\"/" \
        "$XDG_CONFIG_HOME/Veltor/Snapwright/Config.xml"
}

status_kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

median_ms() { sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'; }

# The medians of the in-process benchmark's steps at this size, as "name ms" lines.
in_process_steps() {
    bounded "$engine" --benchmark_filter="CaptureSteps/${1%x*}/${1#*x}/" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null \
        | awk -F'[:,]' '/"aggregate_name": "median"/ { median = 1 }
            median && /"(grab|encode|write)_ms"/ { gsub(/[" ]/, "", $1); sub(/_ms$/, "", $1); printf "%s %.1f\n", $1, $2 }
            median && /^    }/ { median = 0 }'
}

# Rows of the column being measured: a label and a cell, tab-separated.
row() { printf '%s\t%s\n' "$1" "$2" >>"$column"; }
# A row of milliseconds as a ratio to a scrot's milliseconds, with the milliseconds beside.
ratio_row() { row "$1" "$(awk -v ms="$2" -v ref="$3" 'BEGIN { printf "%.2f (%.1f ms)", ms / ref, ms }')"; }
less_wait() { awk -v ms="$1" -v wait="$wait_ms" 'BEGIN { printf "%.1f", ms - wait }'; }

# Starts Xvfb of the size with the content on it; exports DISPLAY.
start_screen() { # kind size
    Xvfb -displayfd 3 -screen 0 "${2}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    local tries=0
    while [ ! -s "$work/display" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start on $2"
        (( ++tries < limit_s * 10 )) || fail "Xvfb did not start within $limit_s s"
        sleep 0.1
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    rm -f "$work/display"
    mkfifo "$work/ready"
    "$content" "$1" >"$work/ready" 2>/dev/null &
    content_pid=$!
    read -r -t "$limit_s" _ <"$work/ready" || fail "the screen's content ($1) did not show on $2"
    rm -f "$work/ready"
}

# Measures one kind of content at one size into its column and its start-up trace.
measure() { # kind size
    local kind=$1 size=$2
    column="$work/columns/$kind-$size"
    : >"$column"
    start_screen "$kind" "$size"

    : >"$work/scrot.us"; : >"$work/maim.us"; : >"$work/ours.us"
    run_scrot >/dev/null; run_maim >/dev/null; run_ours >/dev/null # warm the caches
    for _ in $(seq "$rounds"); do
        run_scrot >>"$work/scrot.us"
        run_maim >>"$work/maim.us"
        run_ours >>"$work/ours.us"
    done
    [ -s "$work/ours.png" ] || fail "snapwright wrote no file on $size"
    # The sizes compare files of this phase's screen: in the resident phase the program's
    # own window and notice cover part of it, and scrot's files there are smaller.
    mv "$work/scrot.png" "$work/one-shot-scrot.png"
    local scrot_ms maim_ms ours_ms
    scrot_ms=$(median_ms <"$work/scrot.us")
    maim_ms=$(median_ms <"$work/maim.us")
    ours_ms=$(median_ms <"$work/ours.us")
    row "scrot, one-shot phase" "$scrot_ms ms"
    ratio_row "maim" "$maim_ms" "$scrot_ms"
    ratio_row "one-shot \`-screen -justnow\`" "$ours_ms" "$scrot_ms"
    ratio_row "one-shot less the $wait_ms ms wait" "$(less_wait "$ours_ms")" "$scrot_ms"

    local hiding
    for hiding in on off; do
        hide_when_capturing "$([ "$hiding" = on ] && echo Yes || echo No)"
        time_resident
        row "scrot, resident phase, Hide When Capturing $hiding" "$resident_scrot_ms ms"
        ratio_row "hand-over, Hide When Capturing $hiding" "$handover_ms" "$resident_scrot_ms"
        ratio_row "hand-over less the wait, Hide When Capturing $hiding" "$(less_wait "$handover_ms")" "$resident_scrot_ms"
        ratio_row "hot key, Hide When Capturing $hiding" "$hotkey_ms" "$resident_scrot_ms"
        ratio_row "the hand-over's second start ends, Hide When Capturing $hiding" "$handover_ended_ms" "$resident_scrot_ms"
    done
    time_overlay
    ratio_row "selection overlay, first opening" "$overlay_first_ms" "$scrot_ms"
    ratio_row "selection overlay, the next" "$overlay_later_ms" "$scrot_ms"

    local in_process_ms
    in_process_ms=$(bounded "$engine" --benchmark_filter="CaptureToPng/${size%x*}/${size#*x}/" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null \
        | awk -F, '/_median/ { printf "%.1f", $3 }')
    [ -n "$in_process_ms" ] || fail "the in-process benchmark gave nothing on $size"
    ratio_row "in the process, request to PNG on disk" "$in_process_ms" "$scrot_ms"
    local steps step ms
    steps=$(in_process_steps "$size")
    for step in grab encode write; do
        ms=$(awk -v step="$step" '$1 == step { print $2 }' <<<"$steps")
        [ -n "$ms" ] || fail "the in-process benchmark gave no $step step on $size"
        ratio_row "in the process, $step" "$ms" "$scrot_ms"
    done

    local scrot_bytes ours_bytes maim_bytes
    scrot_bytes=$(stat -c %s "$work/one-shot-scrot.png")
    maim_bytes=$(stat -c %s "$work/maim.png")
    ours_bytes=$(stat -c %s "$work/ours.png")
    row "file size" "$(awk -v ours="$ours_bytes" -v ref="$scrot_bytes" 'BEGIN { printf "%.3f (%d bytes)", ours / ref, ours }')"
    row "file size, maim" "$(awk -v maim="$maim_bytes" -v ref="$scrot_bytes" 'BEGIN { printf "%.3f (%d bytes)", maim / ref, maim }')"
    row "memory of a capture above idle" "$(awk -v idle="$idle_kib" -v peak="$peak_kib" -v size="$size" 'BEGIN {
        split(size, wh, "x"); printf "%.2f frames (idle %.1f MiB)", (peak - idle) / (wh[1] * wh[2] * 4 / 1024), idle / 1024 }')"

    rm -rf "$shots"
    {
        echo "start-up trace of the one-shot, ${titles[$kind]}, $size (scrot of the same run: $scrot_ms ms):"
        bounded "$startup_trace" "$rounds" "$program" -screen -justnow -shadow no -preview no
    } >"$work/trace-$kind-$size" || fail "the start-up trace failed on $size"
    stop_screen
}

# One markdown table per kind of content, a column per size it was measured at.
print_table() { # kind
    local kind=$1 header="| ${titles[$1]}" rule="|---" columns=() entry
    for entry in "${screens[@]}"; do
        [ "${entry% *}" = "$kind" ] || continue
        columns+=("$work/columns/${entry/ /-}")
        header+=" | ${entry#* }"
        rule+="|---"
    done
    echo "$header |"
    echo "$rule|"
    paste "${columns[@]}" | awk -F'\t' '{ line = "| " $1; for (i = 2; i <= NF; i += 2) line = line " | " $i; print line " |" }'
}

for entry in "${screens[@]}"; do
    measure "${entry% *}" "${entry#* }"
done

echo "Medians of $rounds rounds; each figure a ratio to the scrot of the same phase (the one-shot's"
echo "for those with no scrot of their own), the milliseconds beside it."
echo "Load average (1, 5, 15 min): $load_at_start at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end; $(nproc) cores."
for kind in halves desktop; do
    echo
    print_table "$kind"
done
for entry in "${screens[@]}"; do
    echo
    cat "$work/trace-${entry/ /-}"
done
echo
echo "The run took $(( $(date +%s) - started_at )) s."
