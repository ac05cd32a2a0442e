#!/usr/bin/env bash
# Runs the real program on a virtual X display and uses it as a player
# would, with real pointer and key events: the window maps centred at
# 598 x 349 under the application title, a drag on the title artwork moves
# it, "Старт" starts a game, an information box closes with Enter, and the
# close mark ends the program during the game.
# Usage: real_window_test.sh PROGRAM BANK_WRITER. Exit 77 when no virtual
# display can be started.
set -euo pipefail
program=$1
bank_writer=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || fail "xdotool is not installed (scripts/install-deps installs it)"

# A free display number, then wait for the server's socket.
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "${display:-}" ] || { echo "SKIP: no free display number"; exit 77; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if ! [ -e "/tmp/.X11-unix/X${display#:}" ]; then
  echo "SKIP: Xvfb could not start"; cat "$work/xvfb.log"; exit 77
fi
export DISPLAY=$display
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

cd "$work"
"$bank_writer"
"$program" >"$work/game.log" 2>&1 &
game_pid=$!

# The real window, found by its class; then its place, size and title.
window=$(timeout 20 xdotool search --sync --onlyvisible --class vornaks | head -n 1) || fail "no window appeared"
geometry() { xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)='; }
eval "$(geometry)"
[ "$WIDTH" = 598 ] && [ "$HEIGHT" = 349 ] || fail "window is ${WIDTH}x$HEIGHT"
centre_x=$(( X + WIDTH / 2 )); centre_y=$(( Y + HEIGHT / 2 ))
[ $(( centre_x - 640 )) -ge -1 ] && [ $(( centre_x - 640 )) -le 1 ] || fail "window not centred across: x=$X"
[ $(( centre_y - 512 )) -ge -1 ] && [ $(( centre_y - 512 )) -le 1 ] || fail "window not centred down: y=$Y"
title=$(xdotool getwindowname "$window")
[ "$title" = "Ворнакс 1.1" ] || fail "window title is '$title'"

# Drag the title artwork by 20 pointer moves of 3 pixels right and 2 down.
# Each move more than 2 pixels from the last step position steps the window
# 5 pixels: every move across (100 pixels), every other move down after the
# first (50), fewer if the window system merges moves.
start_x=$X; start_y=$Y
px=$(( X + 100 )); py=$(( Y + 12 ))
xdotool mousemove --sync "$px" "$py"
xdotool mousedown 1
for _ in $(seq 20); do
  px=$(( px + 3 )); py=$(( py + 2 ))
  xdotool mousemove --sync "$px" "$py"
  sleep 0.02
done
xdotool mouseup 1
sleep 0.3
eval "$(geometry)"
moved_x=$(( X - start_x )); moved_y=$(( Y - start_y ))
echo "window moved $moved_x,$moved_y"
[ $(( moved_x % 5 )) -eq 0 ] && [ $(( moved_y % 5 )) -eq 0 ] || fail "moves are not 5-pixel steps"
[ "$moved_x" -ge 50 ] && [ "$moved_x" -le 100 ] || fail "window moved $moved_x across"
[ "$moved_y" -ge 25 ] && [ "$moved_y" -le 50 ] || fail "window moved $moved_y down"
# Released: moving over the artwork no longer drags.
xdotool mousemove --sync $(( X + 200 )) $(( Y + 15 ))
sleep 0.1
xdotool mousemove --sync $(( X + 260 )) $(( Y + 20 ))
sleep 0.3
eval "$(geometry)"
[ "$X" -eq $(( start_x + moved_x )) ] && [ "$Y" -eq $(( start_y + moved_y )) ] || fail "window moved without a button held"

# Client coordinates are 2 pixels in from the window edge.
click() { xdotool mousemove --sync $(( X + 2 + $1 )) $(( Y + 2 + $2 )) click 1; }

# "О программе" opens a box under the same title; Enter closes it.
click 200 45
boxes() { xdotool search --onlyvisible --name '^Ворнакс 1\.1$' 2>/dev/null | wc -l; }
for _ in $(seq 50); do [ "$(boxes)" -ge 2 ] && break; sleep 0.1; done
[ "$(boxes)" -ge 2 ] || fail "no information box"
xdotool key Return
for _ in $(seq 50); do [ "$(boxes)" -eq 1 ] && break; sleep 0.1; done
[ "$(boxes)" -eq 1 ] || fail "Enter did not close the information box"

# "Старт" draws the game list; "X" then ends the program at once.
click 40 45
for _ in $(seq 50); do [ -e spisok.txt ] && break; sleep 0.1; done
[ -e spisok.txt ] || fail "Start wrote no game list"
click 578 12
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then fail "the close mark did not end the program"; fi
wait "$game_pid" && status=0 || status=$?
game_pid=
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "the program exited with $status"; }
[ -e spisok.txt ] || fail "the game list did not stay on disk"
echo "PASS"
