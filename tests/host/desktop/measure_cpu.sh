#!/usr/bin/env bash
# A measurement, not a test: the CPU the desktop game and its X server use
# on the title, paused and racing (the accelerator held), each over
# SECONDS (10 if none is given) of a private X server, from the kernel's
# account of each process (/proc/PID/stat: user and system time). Prints
# one line a state, in CPU seconds a second, with the load average beside.
#
# measure_cpu.sh KELVARIN KELVARIN_REPLAY OUT_DIR [SECONDS]
GAME="$1"
REPLAY="$2"
OUT="$3"
SECONDS_MEASURED="${4:-10}"
source "$(dirname "$0")/x_session.sh"

TICKS="$(getconf CLK_TCK)"

# cpu_ticks PID: its user and system time so far, in clock ticks.
cpu_ticks() {
    # The name in brackets may hold spaces: the fields are counted after it.
    sed -E 's/^.*\) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# measure STATE: both processes' CPU over the measured seconds.
measure() {
    local game_before x_before game_after x_after
    game_before="$(cpu_ticks "$GAME_PID")"
    x_before="$(cpu_ticks "$XVFB_PID")"
    sleep "$SECONDS_MEASURED"
    game_after="$(cpu_ticks "$GAME_PID")"
    x_after="$(cpu_ticks "$XVFB_PID")"
    awk -v state="$1" -v g=$((game_after - game_before)) -v x=$((x_after - x_before)) -v t="$TICKS" \
        -v s="$SECONDS_MEASURED" -v load="$(cut -d ' ' -f 1-3 /proc/loadavg)" \
        'BEGIN { printf "%-8s game %.3f  X server %.3f CPU s/s  (load average %s)\n", state, g / t / s, x / t / s, load }'
}

expected_title "$REPLAY"
start_x 1400x1100
start_title "$GAME" SDL_AUDIODRIVER=dummy
sleep 1
measure title
click
wait_for_race
xdotool keydown Up
sleep 1
measure racing
xdotool key p
wait_paused paused "P"
sleep 1
measure paused
xdotool keyup Up
