#!/usr/bin/env bash
# The installed launcher, with a stand-in for the game beside it that writes
# down the folder it runs in and its arguments: it makes the player's game
# folder ($XDG_DATA_HOME/vornaks, ~/.local/share/vornaks by default), copies
# the shipped banks there once, keeps banks that are there (edited ones
# above all), puts back a missing one, and starts the game in that folder.
# Usage: launcher_test.sh BUILD_DIR
set -euo pipefail
build=$1

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
shipped=$prefix/share/vornaks
cat >"$prefix/bin/vornaks" <<'GAME'
#!/bin/sh
pwd >"$RECORD"
printf '%s\n' "$@" >>"$RECORD"
GAME

record=$work/record
# Runs the launcher as from a desktop session: a bare environment and a home.
launch() {
  local home=$1
  shift
  env -i HOME="$home" PATH=/usr/bin:/bin RECORD="$record" "$@"
}
ran_in() { [ "$(head -n 1 "$record")" = "$1" ] || fail "the game ran in $(head -n 1 "$record"), not $1"; }
holds_shipped_banks() {
  local bank
  for bank in bank0.txt bank.txt; do
    cmp -s "$1/$bank" "$shipped/$bank" || fail "$1/$bank is not the shipped bank"
    [ -w "$1/$bank" ] || fail "$1/$bank cannot be edited by the player"
  done
}

# A fresh home: the default folder is made and gets the shipped banks.
home=$work/home
mkdir "$home"
launch "$home" "$prefix/bin/vornaks-launcher" -x "two words"
folder=$home/.local/share/vornaks
ran_in "$folder"
[ "$(tail -n +2 "$record")" = "-x
two words" ] || fail "the arguments did not reach the game: $(tail -n +2 "$record")"
holds_shipped_banks "$folder"
[ -z "$(find "$folder" -name '.*.new')" ] || fail "a half-copied bank was left behind"

# The player edits one bank and deletes the other: the edited one is kept,
# the deleted one comes back; the game list of the last game stays.
printf 'edited\r\n' >"$folder/bank.txt"
rm "$folder/bank0.txt"
printf 'last game\r\n' >"$folder/spisok.txt"
launch "$home" "$prefix/bin/vornaks-launcher"
ran_in "$folder"
[ "$(cat "$folder/bank.txt")" = $'edited\r' ] || fail "an edited bank was overwritten"
cmp -s "$folder/bank0.txt" "$shipped/bank0.txt" || fail "a missing bank was not put back"
[ "$(cat "$folder/spisok.txt")" = $'last game\r' ] || fail "the game list was touched"

# A bank that is a link, even a dangling one, is the player's: not followed.
ln -sf "$work/nowhere" "$folder/bank.txt"
launch "$home" "$prefix/bin/vornaks-launcher"
[ -L "$folder/bank.txt" ] && [ ! -e "$work/nowhere" ] || fail "the launcher wrote through a link"

# XDG_DATA_HOME decides where the folder is; a relative one is ignored.
launch "$home" XDG_DATA_HOME="$work/data" "$prefix/bin/vornaks-launcher"
ran_in "$work/data/vornaks"
holds_shipped_banks "$work/data/vornaks"
rm -rf "$folder"
(cd "$work" && launch "$home" XDG_DATA_HOME=relative "$prefix/bin/vornaks-launcher")
ran_in "$folder"
[ ! -e "$work/relative" ] || fail "a relative XDG_DATA_HOME was used"

# Started through a link elsewhere (as a packager may place it), it still
# finds the game and the banks beside its real place.
ln -s "$prefix/bin/vornaks-launcher" "$work/link"
rm -rf "$folder"
launch "$home" "$work/link"
ran_in "$folder"
holds_shipped_banks "$folder"

# A game folder that cannot be made: the launcher says so and fails without
# starting the game.
blocked=$work/blocked
mkdir "$blocked"
touch "$blocked/vornaks"
rm -f "$record"
if launch "$home" XDG_DATA_HOME="$blocked" "$prefix/bin/vornaks-launcher" 2>"$work/err"; then
  fail "the launcher succeeded without a game folder"
fi
[ ! -e "$record" ] || fail "the game was started without a game folder"
[ -s "$work/err" ] || fail "the launcher failed without a word"
echo "PASS"
