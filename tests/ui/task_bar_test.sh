#!/usr/bin/env bash
# The real program on a virtual X display with the window manager of
# `scripts/play --vnc`, used as a player would: "V" minimises the window to
# the task bar (it is iconic and unmapped), a click on its button in the task
# bar brings it back where it was, and the game still answers clicks.
# Usage: task_bar_test.sh PROGRAM BANK_WRITER WINDOW_MANAGER. Exit 77 when no
# virtual display can be started.
set -euo pipefail
program=$1
bank_writer=$2
window_manager=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
wm_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for tool in xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps test installs it)"
done
. "$(dirname "$0")/../support/virtual_display.sh"
# The size of the VNC server's screen.
screen_w=800 screen_h=600
start_virtual_display "${screen_w}x${screen_h}" "$work/xvfb.log" || exit 77
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

wm_pid=$("$window_manager" "$work/wm.log") || { cat "$work/wm.log"; fail "the window manager did not start"; }

cd "$work"
"$bank_writer"
"$program" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --class vornaks | head -n 1) || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
placed_x=$X placed_y=$Y

state() { xprop -id "$window" WM_STATE | sed -n 's/.*window state: //p'; }
viewable() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
is_iconic() { [ "$(state)" = Iconic ] && ! viewable; }
is_normal() { [ "$(state)" = Normal ] && viewable; }
# Client coordinates are 2 pixels in from the window edge.
click() { xdotool mousemove --sync $(( X + 2 + $1 )) $(( Y + 2 + $2 )) click 1; }

wait_for viewable || fail "the window is not shown"

# The task bar: the manager's window along the whole bottom edge.
read -r bar_h bar_y < <(xwininfo -root -children |
  sed -nE "s/^ +0x[0-9a-f]+ .*: \(\)  ${screen_w}x([0-9]+)\+0\+([0-9]+) .*/\1 \2/p" |
  while read -r h y; do [ $(( h + y )) -eq "$screen_h" ] && echo "$h $y"; done | head -n 1) ||
  fail "no task bar along the bottom of the screen"

# "V" minimises: the window leaves the screen for the task bar.
click 548 13
wait_for is_iconic || fail "\"V\" did not minimise the window: $(state)"

# Its button, the first in the task bar, restores it where it was.
xdotool mousemove --sync 40 $(( bar_y + bar_h / 2 )) click 1
wait_for is_normal || fail "a click on the task bar did not restore the window: $(state)"
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
[ "$X" -eq "$placed_x" ] && [ "$Y" -eq "$placed_y" ] || fail "the window came back at $X,$Y, not $placed_x,$placed_y"

# Still the same game: "Старт" draws a game list, "X" ends the program.
click 40 45
wait_for test -e spisok.txt || fail "Start wrote no game list after the restore"
click 578 12
wait_for eval '! kill -0 "$game_pid" 2>/dev/null' || fail "the close mark did not end the program"
wait "$game_pid" && status=0 || status=$?
game_pid=
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "the program exited with $status"; }
echo "PASS"
