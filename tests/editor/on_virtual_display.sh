#!/usr/bin/env bash
# Runs a Qt program on a virtual X display of its own, with the X11 platform.
# Usage: on_virtual_display.sh PROGRAM [ARGUMENT...]. Exit 77 when no
# virtual display can be started.
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display 1280x1024 "$work/xvfb.log" || exit 77
unset WAYLAND_DISPLAY
mkdir -m 700 "$work/run"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run "$@"
