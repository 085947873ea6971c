#!/bin/bash
# Runs a command on a virtual X display of its own: 1024x768, 24-bit, no window manager.
# Display :99 when it is free, else one the X server picks.
set -u
if [ $# -lt 1 ]; then
  echo "usage: run_under_xvfb.sh COMMAND [ARGS...]" >&2
  exit 2
fi
command -v Xvfb >/dev/null || { echo "run_under_xvfb.sh: Xvfb not installed (Debian: xvfb)" >&2; exit 2; }

fifo_dir=$(mktemp -d)
trap 'rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/displayfd"

start_xvfb() {  # $1: display argument, or empty to let the server pick
  Xvfb $1 -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo_dir/displayfd" \
    >"$fifo_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # The server writes its display number once it takes connections.
  if read -r -t 10 number <"$fifo_dir/displayfd"; then
    display=":$number"
    return 0
  fi
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  return 1
}

if [ -e /tmp/.X11-unix/X99 ] || [ -e /tmp/.X99-lock ] || ! start_xvfb :99; then
  start_xvfb "" || { echo "run_under_xvfb.sh: Xvfb did not start:" >&2; cat "$fifo_dir/xvfb.log" >&2; exit 2; }
fi
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$fifo_dir"' EXIT

export DISPLAY="$display"
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$@"
