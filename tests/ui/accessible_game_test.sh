#!/usr/bin/env bash
# Runs the real program on a virtual X display with a window manager and an
# accessibility bus, as a blind player's desktop has, with the Russian
# keyboard layout, and has
# accessible_game.py play it with the keyboard alone through what a screen
# reader reads.
# Usage: accessible_game_test.sh PROGRAM BANK_WRITER WINDOW_MANAGER. Exit 77
# when no virtual display can be started.
set -euo pipefail
program=$1
bank_writer=$2
window_manager=$3
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dbus-run-session xdotool setxkbmap /usr/bin/python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps test installs it)"

# Everything inside runs on a session bus of its own, where the
# accessibility bus is started on demand.
if [ -z "${VORNAKS_ON_OWN_BUS:-}" ]; then
  VORNAKS_ON_OWN_BUS=1 exec dbus-run-session -- "$0" "$@" 2>&1
fi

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

. "$here/../support/virtual_display.sh"
start_virtual_display 1280x1024 "$work/xvfb.log" || exit 77
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
setxkbmap -layout ru
wm_pid=$("$window_manager" "$work/wm.log") || { cat "$work/wm.log"; fail "the window manager did not start"; }

# What a screen reader does when it starts: it tells applications that
# assistive technology is listening.
enable_accessibility() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}
enable_accessibility

right=(1 2 3 4 4 3 2 1 2 4 1 3 3 1 2)
cd "$work"
"$bank_writer" "${right[@]}"
"$program" >"$work/game.log" 2>&1 &
game_pid=$!

/usr/bin/python3 "$here/accessible_game.py" "${right[@]}" || { cat "$work/game.log"; exit 1; }
