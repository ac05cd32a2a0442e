#!/usr/bin/env bash
# The installed game, started the way its menu entry starts it, on a virtual
# X display in a session that looks like a Wayland desktop with XWayland: in
# a fresh home the launcher makes the game folder with the shipped banks, the
# window appears on X (the game picks the X11 platform itself), runs in that
# folder, and plays question 1 of the shipped banks: the right answer brings
# the correct-answer box and marks the ladder's bottom row.
# Usage: installed_game_test.sh --build BUILD_DIR SCREEN_PIXEL
#        installed_game_test.sh --deb PACKAGE_FILE SCREEN_PIXEL
# Exit 77 when no virtual display can be started.
set -euo pipefail
mode=$1
source=$2
screen_pixel=$3

fail() { echo "FAIL: $*" >&2; [ -f "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/installed_prefix.sh"
installed_prefix "$mode" "$source" "$work" ||
  { echo "usage: installed_game_test.sh --build BUILD_DIR|--deb PACKAGE SCREEN_PIXEL" >&2; exit 2; }
for tool in xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps test installs it)"
done
. "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display 1280x1024 "$work/xvfb.log" || exit 77

# The command of the menu entry, without its field codes.
entry=$prefix/share/applications/org.example.vornaks.desktop
[ -f "$entry" ] || fail "no menu entry at $entry"
command=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ *%[fFuUick]//g')
[ -n "$command" ] || fail "the menu entry has no Exec line"

# A fresh home in a desktop session's bare environment; the installed
# programs are found on PATH, as the desktop finds them.
home=$work/home
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
env -i HOME="$home" PATH="$prefix/bin:$prefix/games:/usr/local/bin:/usr/bin:/bin" LANG=C.UTF-8 \
  DISPLAY="$DISPLAY" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test XDG_RUNTIME_DIR="$work/run" \
  sh -c "exec $command" >"$work/game.log" 2>&1 &
game_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --class vornaks | head -n 1) || fail "no window appeared"
folder=$home/.local/share/vornaks
for bank in bank0.txt bank.txt; do
  cmp -s "$folder/$bank" "$prefix/share/vornaks/$bank" || fail "$bank was not copied from the shipped banks into $folder"
done
[ "$(readlink "/proc/$game_pid/cwd")" = "$folder" ] || fail "the game does not run in $folder"
! grep -qi wayland "$work/game.log" || fail "the game tried Wayland though an X display was at hand"

eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
# Client coordinates are 2 pixels in from the window edge.
click() { xdotool mousemove --sync $(( X + 2 + $1 )) $(( Y + 2 + $2 )) click 1; }
pixel() {
  local colour
  colour=$("$screen_pixel" $(( X + 2 + $1 )) $(( Y + 2 + $2 )) 2>/dev/null) || true
  [[ $colour =~ ^#[0-9a-f]{6}$ ]] || fail "cannot read the screen at $1,$2"
  echo "$colour"
}
boxes() { xdotool search --onlyvisible --name '^Ворнакс 1\.1$' 2>/dev/null | wc -l; }
bottom_row=(581 315)  # inside the ladder's row 14, right of its text

colour=$(pixel "${bottom_row[@]}")
[ "$colour" = "#000000" ] || fail "the ladder's bottom row is marked before any game"

# "Старт" draws the game list; its first line says which answer is right.
click 40 45
wait_for test -s "$folder/spisok.txt" || fail "Start wrote no game list in $folder"
head -n 1 "$folder/spisok.txt" >"$work/question1.txt"
answers=$("$prefix"/*/vornaks-bank decode "$work/question1.txt" --first-block 1 2>/dev/null | grep -E '^[-+] ' || true)
[ "$(printf '%s\n' "$answers" | wc -l)" -eq 4 ] || fail "question 1 does not decode into four answers: $answers"
right=$(printf '%s\n' "$answers" | grep -n '^+' | cut -d: -f1)

# Answer buttons A to D.
button_x=(0 110 322 110 322)
button_y=(0 280 280 320 320)
sleep 0.3
click "${button_x[$right]}" "${button_y[$right]}"
wait_for test "$(boxes)" -ge 2 || fail "the right answer ($right) brought no box"
xdotool key Return
wait_for test "$(boxes)" -eq 1 || fail "Enter did not close the box"
sleep 0.3
[ "$(boxes)" -eq 1 ] || fail "a second box followed the correct-answer box"
colour=$(pixel "${bottom_row[@]}")
[ "$colour" != "#000000" ] || fail "the ladder's bottom row is not marked after the right answer"

# "X" ends the game; the game list stays in the game folder.
click 578 12
wait_for eval '! kill -0 "$game_pid" 2>/dev/null' || fail "the close mark did not end the program"
wait "$game_pid" && status=0 || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the program exited with $status"
[ -e "$folder/spisok.txt" ] || fail "the game list did not stay in $folder"
echo "PASS"
