#!/usr/bin/env bash
# Runs a command on an Xvfb display of its own, for Windows programs that need
# a screen under Wine in the build's Wine prefix:
#   on_virtual_screen.sh WINE_RUN COMMAND [ARGUMENTS...]
# WINE_RUN is the build's wrapper that runs a program in that prefix (the
# command is usually WINE_RUN and a program; the wrapper has already mapped
# the window's fonts in the prefix). The prefix gets what a window needs
# here: windows left unmanaged, since there is no window manager to wait for
# (Wine waits two seconds for one each time a box closes).
set -euo pipefail
wine_run=$1
shift
# Wine's desktop from an earlier test belongs to an X display that is gone.
"$wine_run" --end
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }

work=$(mktemp -d)
settings=$work/settings.reg
xvfb_pid=
cleanup() {
    "$wine_run" --end
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    return 0
}
trap cleanup EXIT

. "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display 1024x768 "$work/xvfb.log" || exit 1

cat >"$settings" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="N"
REG
"$wine_run" regedit "$settings"
"$@"
