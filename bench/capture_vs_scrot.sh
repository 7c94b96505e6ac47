#!/usr/bin/env bash
# Times a whole capture of the screen to a PNG file, side by side with scrot and maim,
# on its own Xvfb screen of 1920x1080 and then of 3840x2160, each showing half text
# and half noise. Our captures run without the drop shadow and the preview (`-shadow no
# -preview no`, which the settings keep), so all three do the same job and none waits
# for a user. First the one-shot processes: scrot, maim and `snapwright -screen
# -justnow`, in turn, round after round, so that a change in the machine's speed hits
# them alike. Then, with our program resident, scrot again
# beside a hand-over (`snapwright -screen` started) and the capture hot key pressed
# through XTEST, both until the PNG is renamed into place: once as set up by default,
# where the widget on the screen is hidden for the grab and the screen given time to be
# repainted without it, and once with "Hide When Capturing" off. Each figure is the
# median of the rounds, and each ratio is to the scrot of the same phase. Then the
# resident program's peak memory during a capture above its idle memory, in
# screen-sized frames, and the steps of our capture inside the process (grab, encode,
# write), which show where the time goes, and the start-up trace of the one-shot: the
# time from exec to each step of the start-up, the capture and the exit. Last, the
# selection overlay: from the rectangle hot key (Ctrl+Print) to the overlay on the
# screen, its first opening after a start and the one after it ("Hide When Capturing"
# off, so that the widget's hiding and its wait are not part of it).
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
for tool in scrot maim Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
content_pid=
resident_pid=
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
    "$program" -screen -justnow -shadow no -preview no >/dev/null 2>&1
    local elapsed=$(( $(now_us) - t ))
    local file
    file=$(find "$shots" -iname '*.png' 2>/dev/null | head -n 1)
    [ -n "$file" ] && mv "$file" "$work/ours.png"
    echo "$elapsed"
}

# With the program resident: the file is waited for in the captures folder.
# A hand-over prints the microseconds until the file and until the second start ended.
run_handover() { rm -f "$shots"/*.[pP][nN][gG]; "$until_saved" "$shots" run "$program" -screen -preview no; }
run_hot_key() { rm -f "$shots"/*.[pP][nN][gG]; "$until_saved" "$shots" key Print; }

start_resident() {
    "$program" -nosplash -preview no >/dev/null 2>&1 &
    resident_pid=$!
    # A hand-over needs the instance to listen; the hot key needs it to have registered.
    while [ -z "$(find "$XDG_RUNTIME_DIR" -type s 2>/dev/null)" ]; do sleep 0.05; done
    mkdir -p "$shots"
    run_handover >/dev/null && run_hot_key >/dev/null || { echo "the resident program saved nothing" >&2; exit 1; }
}

stop_resident() {
    "$program" -exit >/dev/null 2>&1 || true
    wait "$resident_pid" 2>/dev/null || true
    resident_pid=
}

# Rounds of scrot, hand-over and hot key against the resident program; leaves the
# medians in scrot_ms, handover_ms and hotkey_ms, and its memory in idle_kib and peak_kib.
time_resident() {
    start_resident
    : >"$work/scrot.us"; : >"$work/handover.us"; : >"$work/handover-ended.us"; : >"$work/hotkey.us"
    for _ in $(seq "$rounds"); do
        run_scrot >>"$work/scrot.us"
        read -r saved ended < <(run_handover)
        echo "$saved" >>"$work/handover.us"
        echo "$ended" >>"$work/handover-ended.us"
        run_hot_key >>"$work/hotkey.us"
    done
    # The peak of one capture above the memory the idle program holds just before it.
    idle_kib=$(status_kib "$resident_pid" VmRSS)
    echo 5 >"/proc/$resident_pid/clear_refs" # restarts the peak from now
    run_hot_key >/dev/null
    peak_kib=$(status_kib "$resident_pid" VmHWM)
    stop_resident
    scrot_ms=$(median_ms <"$work/scrot.us")
    handover_ms=$(median_ms <"$work/handover.us")
    handover_ended_ms=$(median_ms <"$work/handover-ended.us")
    hotkey_ms=$(median_ms <"$work/hotkey.us")
}

print_resident() {
    echo "  resident, $1: scrot $scrot_ms   hand-over $handover_ms   hot key $hotkey_ms"
    echo "$handover_ms $hotkey_ms $scrot_ms" | awk '{ printf "    hand-over/scrot %.2f   hot key/scrot %.2f\n", $1 / $3, $2 / $3 }'
    echo "    the second start of a hand-over ends after $handover_ended_ms"
}

# Rounds of a fresh resident program's first two openings of the selection overlay;
# leaves the medians in overlay_first_ms and overlay_later_ms.
time_overlay() {
    : >"$work/overlay-first.us"; : >"$work/overlay-later.us"
    xdotool mousemove 0 0 # the lens and the panel follow the mouse, away from the probe
    for _ in $(seq "$rounds"); do
        "$program" -nosplash >/dev/null 2>&1 &
        resident_pid=$!
        while [ -z "$(find "$XDG_RUNTIME_DIR" -type s 2>/dev/null)" ]; do sleep 0.05; done
        sleep 1 # the program prepares the overlay at its first idle moment
        "$until_saved" shown key Control_L+Print >>"$work/overlay-first.us"
        xdotool key Escape; sleep 0.5
        "$until_saved" shown key Control_L+Print >>"$work/overlay-later.us"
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

for size in 1920x1080 3840x2160; do
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    while [ ! -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    rm -f "$work/display"
    mkfifo "$work/ready"
    "$content" >"$work/ready" 2>/dev/null &
    content_pid=$!
    read -r _ <"$work/ready" || { echo "the screen's content did not start on $size" >&2; exit 1; }
    rm -f "$work/ready"

    : >"$work/scrot.us"; : >"$work/maim.us"; : >"$work/ours.us"
    run_scrot >/dev/null; run_maim >/dev/null; run_ours >/dev/null # warm the caches
    for _ in $(seq "$rounds"); do
        run_scrot >>"$work/scrot.us"
        run_maim >>"$work/maim.us"
        run_ours >>"$work/ours.us"
    done
    [ -s "$work/ours.png" ] || { echo "snapwright wrote no file on $size" >&2; exit 1; }
    oneshot_scrot_ms=$(median_ms <"$work/scrot.us")
    maim_ms=$(median_ms <"$work/maim.us")
    ours_ms=$(median_ms <"$work/ours.us")

    hide_when_capturing Yes
    time_resident
    default_report=$(print_resident "widget hidden for the grab")
    hide_when_capturing No
    time_resident
    kept_report=$(print_resident "widget left on the screen")
    time_overlay

    in_process_ms=$("$engine" --benchmark_filter="CaptureToPng/${size%x*}/${size#*x}/" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null \
        | awk -F, '/_median/ { printf "%.1f", $3 }')
    steps=$("$engine" --benchmark_filter="CaptureSteps/${size%x*}/${size#*x}/" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null \
        | awk -F'[:,]' '/"aggregate_name": "median"/ { median = 1 }
            median && /"(grab|encode|write)_ms"/ { gsub(/[" ]/, "", $1); printf "%s %.1f   ", $1, $2 }
            median && /^    }/ { median = 0 }')

    echo "$size, median of $rounds rounds (ms):"
    echo "  one-shot: scrot $oneshot_scrot_ms   maim $maim_ms   snapwright -screen -justnow $ours_ms"
    echo "$ours_ms $oneshot_scrot_ms $maim_ms" | awk '{ printf "    snapwright/scrot %.2f   snapwright/maim %.2f\n", $1 / $2, $1 / $3 }'
    echo "$default_report"
    echo "$kept_report"
    echo "$idle_kib $peak_kib $size" | awk '{ split($3, wh, "x"); frame = wh[1] * wh[2] * 4 / 1024
        printf "  memory: idle %.1f MiB, peak of a capture %.1f MiB, %.2f frames above idle\n", $1 / 1024, $2 / 1024, ($2 - $1) / frame }'
    echo "  where it goes: request to PNG on disk in the process $in_process_ms (${steps% });"
    echo "$ours_ms $in_process_ms" | awk '{ printf "    the rest of the one-shot, %.1f, is start-up, the 100 ms the program waits before it acts on a command line, and exit\n", $1 - $2 }'
    echo "  selection overlay from the hot key: first opening $overlay_first_ms   the next $overlay_later_ms"
    echo "  start-up trace of the one-shot:"
    rm -rf "$shots"
    "$startup_trace" "$rounds" "$program" -screen -justnow -shadow no -preview no
    scrot_bytes=$(stat -c %s "$work/scrot.png")
    maim_bytes=$(stat -c %s "$work/maim.png")
    ours_bytes=$(stat -c %s "$work/ours.png")
    echo "$ours_bytes $scrot_bytes $maim_bytes" \
        | awk '{ printf "  file bytes: snapwright %d, scrot %d, maim %d; snapwright/scrot %.3f\n", $1, $2, $3, $1 / $2 }'
    stop_screen
done
