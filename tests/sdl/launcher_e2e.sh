#!/bin/bash
# The whole launcher on a real X server, against the headless replay of the same steps:
# logo centred and undecorated, a key brings the title, the menu covers the screen with the
# very pixels of the headless capture, Quit ends the program with status 0.
# Usage: run_under_xvfb.sh launcher_e2e.sh SKELDER SKELDER_REPLAY  (1024x768, no window manager)
set -u
if [ $# -ne 2 ]; then
  echo "usage: launcher_e2e.sh SKELDER SKELDER_REPLAY" >&2
  exit 2
fi
skelder=$1
replay=$2
[ -n "${DISPLAY:-}" ] || { echo "launcher_e2e: no DISPLAY (run under run_under_xvfb.sh)" >&2; exit 2; }
for tool in xdotool xwininfo xprop import compare; do
  command -v $tool >/dev/null || { echo "launcher_e2e: $tool not installed" >&2; exit 2; }
done

readonly SCREEN_W=1024 SCREEN_H=768
# Out of every button's way, in both runs alike.
readonly REST_X=1000 REST_Y=700
# The Quit button's centre: Image7 at 4320,4200 twips on the menu's client area at 0,0.
readonly QUIT_X=338 QUIT_Y=289

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "launcher_e2e: FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "launcher_e2e: ok: $*"; }

# --- the headless run: the reference pixels, and proof the Quit point hits Quit ---
cat >"$work/steps.script" <<SCRIPT
move $REST_X $REST_Y
shot logo
wait 100
key a
wait 2500
shot menu
click $QUIT_X $QUIT_Y
SCRIPT
if ! "$replay" --screen ${SCREEN_W}x${SCREEN_H} "$work/steps.script" "$work/headless" >"$work/replay.out" 2>&1; then
  cat "$work/replay.out" >&2
  echo "launcher_e2e: the headless replay failed" >&2
  exit 1
fi
if ! grep -q ' end$' "$work/headless/log.txt"; then
  echo "launcher_e2e: Quit at $QUIT_X,$QUIT_Y does not end the headless run" >&2
  exit 1
fi

# --- the SDL run ---
# SDL asks for no decorations only through an atom a window manager would have made; here,
# with none running, the script makes it.
xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0 && xprop -root -remove _MOTIF_WM_HINTS
xdotool mousemove $REST_X $REST_Y
SKELDER_TRACE_PRESENT=1 SDL_AUDIODRIVER=dummy "$skelder" 2>"$work/skelder.err" &
pid=$!

# Waits for window N's first frame; prints "WIDTHxHEIGHT REALTIME".
first_present() {
  local n=$1 line
  for _ in $(seq 100); do
    line=$(grep -m1 "first present window=$n " "$work/skelder.err")
    if [ -n "$line" ]; then
      sed 's/.*size=\([0-9x]*\) realtime=\([0-9.]*\).*/\1 \2/' <<<"$line"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The visible window of the program that has SIZE; prints "ID X Y".
window_of_size() {
  local size=$1 id info
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    info=$(xwininfo -id "$id")
    local x y w h
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    if [ "${w}x${h}" = "$size" ]; then
      echo "$id $x $y"
      return 0
    fi
  done
  return 1
}

# Pixels that differ between the screen's RECT (WxH+X+Y) and the same part of a headless shot.
pixels_differing() {
  local rect=$1 shot=$2
  import -window root -crop "$rect" +repage "$work/screen.png"
  convert "$shot" -crop "$rect" +repage "$work/reference.png"
  compare -metric AE "$work/screen.png" "$work/reference.png" null: 2>&1
}

abs() { echo $(($1 < 0 ? -$1 : $1)); }

# The logo: centred, no decoration, the headless pixels.
if read -r logo_size logo_time < <(first_present 1); then
  if read -r logo_id logo_x logo_y < <(window_of_size "$logo_size"); then
    w=${logo_size%x*}
    h=${logo_size#*x}
    if [ "$(abs $((2 * logo_x + w - SCREEN_W)))" -le 1 ] && [ "$(abs $((2 * logo_y + h - SCREEN_H)))" -le 1 ]; then
      pass "logo ${logo_size} centred at $logo_x,$logo_y"
    else
      fail "logo ${logo_size} at $logo_x,$logo_y is not centred"
    fi
    # _MOTIF_WM_HINTS: flags, functions, decorations... with decorations 0 the window has none.
    hints=$(xprop -id "$logo_id" _MOTIF_WM_HINTS)
    if [[ "$hints" =~ =\ 0x[0-9a-f]+,\ 0x[0-9a-f]+,\ 0x0, ]]; then
      pass "logo undecorated ($hints)"
    else
      fail "logo asks for decorations: $hints"
    fi
    diff=$(pixels_differing "${logo_size}+${logo_x}+${logo_y}" "$work/headless/logo.png")
    [ "$diff" = 0 ] && pass "logo pixels match the headless capture" ||
      fail "logo: $diff pixels differ from the headless capture"
  else
    fail "no visible ${logo_size} logo window"
  fi
  # A character key moves on to the title long before the logo's 2 s timer would.
  xdotool key a
  if read -r title_size title_time < <(first_present 2); then
    after=$(awk -v a="$logo_time" -v b="$title_time" 'BEGIN { printf "%d", (b - a) * 1000 }')
    [ "$after" -lt 1500 ] && pass "key brought the title ${title_size} after ${after} ms" ||
      fail "title came ${after} ms after the logo: the key did not move it on"
  else
    fail "no title window after the key"
  fi
else
  fail "no logo frame presented"
fi

# The menu: covers the screen, the headless pixels.
if read -r menu_size _ < <(first_present 3); then
  sleep 0.5
  if read -r _ menu_x menu_y < <(window_of_size "$menu_size") && [ "$menu_size" = "${SCREEN_W}x${SCREEN_H}" ] &&
    [ "$menu_x,$menu_y" = "0,0" ]; then
    pass "menu covers the screen"
  else
    fail "menu ${menu_size} at ${menu_x:-?},${menu_y:-?} does not cover the ${SCREEN_W}x${SCREEN_H} screen"
  fi
  diff=$(pixels_differing "${SCREEN_W}x${SCREEN_H}+0+0" "$work/headless/menu.png")
  [ "$diff" = 0 ] && pass "menu screenshot identical to the headless capture" ||
    fail "menu: $diff pixels differ from the headless capture"
else
  fail "no menu frame presented"
fi

# Quit ends the program, with status 0.
xdotool mousemove $QUIT_X $QUIT_Y click 1
status=
for _ in $(seq 50); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    pid=
    break
  fi
  sleep 0.1
done
if [ -z "$status" ]; then
  fail "still running 5 s after Quit"
elif [ "$status" -ne 0 ]; then
  fail "Quit ended with status $status"
else
  pass "Quit ended with status 0"
fi

if [ "$failures" -ne 0 ]; then
  echo "launcher_e2e: $failures check(s) failed; the program said:" >&2
  cat "$work/skelder.err" >&2
  exit 1
fi
