#!/usr/bin/env bash
# The installed editor, started the way its menu entry starts it, on a
# virtual X display in a fresh home: it makes the player's game folder with
# the shipped banks (the folder the game's menu entry plays in), opens it and
# names it in its title, with nothing unsaved; Ctrl+Q then ends it at once,
# asking nothing, and the banks are as shipped.
# Usage: installed_editor_test.sh --build BUILD_DIR
#        installed_editor_test.sh --deb PACKAGE_FILE
# Exit 77 when no virtual display can be started.
set -euo pipefail
mode=$1
source=$2

work=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; [ -f "$work/editor.log" ] && sed 's/^/editor: /' "$work/editor.log" >&2; exit 1; }
xvfb_pid=
editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/installed_prefix.sh"
installed_prefix "$mode" "$source" "$work" ||
  { echo "usage: installed_editor_test.sh --build BUILD_DIR|--deb PACKAGE" >&2; exit 2; }
command -v xdotool >/dev/null || fail "xdotool is not installed (scripts/install-deps test installs it)"
. "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display 1280x1024 "$work/xvfb.log" || exit 77

entry=$prefix/share/applications/org.example.vornaks.editor.desktop
[ -f "$entry" ] || fail "no menu entry at $entry"
command=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ *%[fFuUick]//g')
[ -n "$command" ] || fail "the menu entry has no Exec line"

home=$work/home
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
env -i HOME="$home" PATH="$prefix/bin:$prefix/games:/usr/local/bin:/usr/bin:/bin" LANG=C.UTF-8 \
  DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
  sh -c "exec $command" >"$work/editor.log" 2>&1 &
editor_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --class vornaks-editor | head -n 1) || fail "no window appeared"
folder=$home/.local/share/vornaks
for bank in bank0.txt bank.txt; do
  cmp -s "$folder/$bank" "$prefix/share/vornaks/$bank" || fail "$bank was not copied from the shipped banks into $folder"
done
title() { xdotool getwindowname "$window"; }
wait_for eval '[ "$(title)" = "$folder — Редактор вопросов «Ворнакс»" ]' ||
  fail "the title is '$(title)', not the player's folder, saved"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key ctrl+q
wait_for eval '! kill -0 "$editor_pid" 2>/dev/null' || fail "Ctrl+Q did not end the editor"
wait "$editor_pid" && status=0 || status=$?
editor_pid=
[ "$status" -eq 0 ] || fail "the editor exited with $status"
for bank in bank0.txt bank.txt; do
  cmp -s "$folder/$bank" "$prefix/share/vornaks/$bank" || fail "$bank changed though nothing was edited"
done
[ -z "$(ls "$folder" | grep -v '^bank0\?\.txt$' || true)" ] || fail "the editor left files in $folder: $(ls "$folder")"
echo "PASS"
