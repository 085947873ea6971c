#!/bin/bash
# Start-up time and memory of the launcher against a minimal SDL2 program:
#   - milliseconds from process start to the first presented frame (the logo), median of RUNS;
#   - peak resident memory (/usr/bin/time -v, "Maximum resident set size") with the launcher
#     stopped once its menu shows, the minimal program once its frame shows.
# Usage: measure_startup.sh SKELDER MINIMAL_SDL [RUNS]   (starts its own Xvfb without DISPLAY)
set -u
if [ $# -lt 2 ]; then
  echo "usage: measure_startup.sh SKELDER MINIMAL_SDL [RUNS]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec "$here/run_under_xvfb.sh" "$0" "$@"
fi
skelder=$1
minimal=$2
runs=${3:-5}
[ -x /usr/bin/time ] || { echo "measure_startup: /usr/bin/time missing (Debian: time)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SKELDER_TRACE_PRESENT=1

now_ns() { date +%s%N; }

# Waits up to 10 s for the first frame of window N in LOG; prints its realtime in nanoseconds.
present_ns() {
  local log=$1 n=$2 line
  for _ in $(seq 1000); do
    line=$(grep -m1 "first present window=$n " "$log" 2>/dev/null)
    if [ -n "$line" ]; then
      sed 's/.*realtime=\([0-9]*\)\.\([0-9]*\).*/\1\2/' <<<"$line"
      return 0
    fi
    sleep 0.01
  done
  return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Milliseconds to the first frame of PROGRAM, one run; the program is stopped after it.
startup_ms() {
  local program=$1 log="$work/startup.err" start shown pid
  : >"$log"
  start=$(now_ns)
  MINIMAL_SDL_HOLD_MS=0 "$program" 2>"$log" &
  pid=$!
  shown=$(present_ns "$log" 1) || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; return 1; }
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo $(((shown - start) / 1000)) | awk '{ printf "%.1f\n", $1 / 1000 }'
}

max_rss_kb() { awk -F': ' '/Maximum resident set size/ { print $2 }' "$1"; }

report_startup() {
  local name=$1 program=$2 times=() t
  for _ in $(seq "$runs"); do
    t=$(startup_ms "$program") || { echo "measure_startup: $name showed no frame" >&2; return 1; }
    times+=("$t")
  done
  echo "$name: first frame after $(printf '%s\n' "${times[@]}" | median) ms (median of $runs: ${times[*]})"
}

report_startup minimal_sdl "$minimal" || exit 1
report_startup skelder "$skelder" || exit 1

# Memory: minimal_sdl ends by itself once its frame is shown.
MINIMAL_SDL_HOLD_MS=200 /usr/bin/time -v -o "$work/minimal.time" "$minimal" 2>/dev/null
echo "minimal_sdl: peak resident $(max_rss_kb "$work/minimal.time") kB"

# The launcher: keys move it past the splash windows, it is stopped once the menu shows.
log="$work/skelder.err"
: >"$log"
/usr/bin/time -v -o "$work/skelder.time" "$skelder" 2>"$log" &
time_pid=$!
present_ns "$log" 1 >/dev/null && xdotool key a
present_ns "$log" 2 >/dev/null && xdotool key a
if ! present_ns "$log" 3 >/dev/null; then
  echo "measure_startup: skelder showed no menu" >&2
  kill "$(pgrep -P "$time_pid")" 2>/dev/null
  wait "$time_pid"
  exit 1
fi
sleep 1
kill -TERM "$(pgrep -P "$time_pid")"
wait "$time_pid"
echo "skelder: peak resident $(max_rss_kb "$work/skelder.time") kB at the menu"
