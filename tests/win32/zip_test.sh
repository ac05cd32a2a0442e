#!/usr/bin/env bash
# The player's zip as a player meets it: unpacked into an empty folder, it
# holds the three programs, the banks, the template for one's own questions
# and the guide (UTF-8 with a byte order mark, CR LF line ends); the
# unpacked bank tool builds the template, and the unpacked vornaks.exe
# plays, also with the unpacked banks; then the unpacked vornaks-editor.exe,
# started with no argument, opens those banks, edits and saves them.
#   zip_test.sh ZIP WINE_RUN DRIVER EDITOR_DRIVER
set -euo pipefail
zip=$(realpath "$1") wine_run=$2 driver=$3 editor_driver=$4
here=$(dirname "$0")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
cmake -E tar xf "$zip"
game=$(ls -d vornaks-*)
expected="README.txt bank.txt bank0.txt template.txt vornaks-bank.exe vornaks-editor.exe vornaks.exe"
found=$(ls "$game" | sort | tr '\n' ' ' | sed 's/ $//')
[ "$found" = "$expected" ] || { echo "zip holds: $found; expected: $expected"; exit 1; }
[ "$(head -c 3 "$game/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || { echo "README.txt has no byte order mark"; exit 1; }
lines=$(wc -l <"$game/README.txt")
crlf=$(grep -c $'\r$' "$game/README.txt")
[ "$lines" -gt 10 ] && [ "$lines" = "$crlf" ] || { echo "README.txt: $crlf of $lines lines end in CR LF"; exit 1; }
cd "$game"
# The template builds with the unpacked tool, as the guide tells a teacher.
LC_ALL=C.UTF-8 "$wine_run" ./vornaks-bank.exe build template.txt -o "мои банки" >build.log 2>&1 || { cat build.log; exit 1; }
grep -q '^Written: мои банки.bank0.txt (blocks 1 to 5, 5 questions) and мои банки.bank.txt (blocks 6 to 15, 10 questions)' build.log ||
  { echo "building the template said:"; cat build.log; exit 1; }
rm -r build.log "мои банки"
VORNAKS_SHIPPED_BANKS=$PWD "$here/on_virtual_screen.sh" "$wine_run" "$wine_run" "$driver" "$PWD/vornaks.exe" \
    --gtest_filter='ShippedBanks.*:WholeGames.FirstState*:WholeGames.WonToTheMillion*'
VORNAKS_SHIPPED_BANKS=$PWD "$here/on_virtual_screen.sh" "$wine_run" "$wine_run" "$editor_driver" \
    "$PWD/vornaks-editor.exe" --gtest_filter='ShippedBanks.*'
