#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR (prefix /usr) and into a plain
# prefix: the tree holds exactly the expected files with the right modes, the
# menu entry and the AppStream metadata pass their validators, the entry's
# icon is there at every size, the editor has an entry of its own with the
# game's icon, and the launcher finds the shipped banks.
# Usage: install_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps test installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

id=org.example.vornaks
expected="\
bin/vornaks 755
bin/vornaks-bank 755
bin/vornaks-editor 755
bin/vornaks-launcher 755
share/applications/$id.desktop 644
share/applications/$id.editor.desktop 644
share/doc/vornaks/changelog.gz 644
share/doc/vornaks/copyright 644
share/icons/hicolor/128x128/apps/$id.png 644
share/icons/hicolor/256x256/apps/$id.png 644
share/icons/hicolor/32x32/apps/$id.png 644
share/icons/hicolor/48x48/apps/$id.png 644
share/icons/hicolor/64x64/apps/$id.png 644
share/man/man1/vornaks-bank.1.gz 644
share/man/man1/vornaks-editor.1.gz 644
share/man/man6/vornaks-launcher.6.gz 644
share/man/man6/vornaks.6.gz 644
share/metainfo/$id.metainfo.xml 644
share/vornaks/bank.txt 644
share/vornaks/bank0.txt 644"

check_tree() {
  local prefix=$1
  local found
  found=$(cd "$prefix" && find . -type f -printf '%P %m\n' | LC_ALL=C sort)
  [ "$found" = "$expected" ] || fail "the tree under $prefix differs:
$(diff <(echo "$expected") <(echo "$found") || true)"

  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
  desktop-file-validate "$prefix/share/applications/$id.editor.desktop" || fail "desktop-file-validate of the editor's entry"
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
  # The metadata with the entry and the icons it names, as a software centre reads them.
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

  local entry=$prefix/share/applications/$id.desktop
  [ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "the entry names another icon"
  [ "$(sed -n 's/^Exec=//p' "$entry")" = vornaks-launcher ] || fail "the entry does not start the launcher"
  grep -qx 'Categories=Game;.*' "$entry" || fail "the entry is not in the Game category"
  grep -q '^Name\[ru\]=\|^Name=Ворнакс$' "$entry" || fail "the entry has no Russian name"
  grep -q '^Comment\[ru\]=' "$entry" || fail "the entry has no Russian comment"
  # The editor's own entry, with the game's icon.
  local editor_entry=$prefix/share/applications/$id.editor.desktop
  [ "$(sed -n 's/^Name=//p' "$editor_entry")" = "Редактор вопросов «Ворнакс»" ] || fail "the editor's entry has another name"
  [ "$(sed -n 's/^Icon=//p' "$editor_entry")" = "$id" ] || fail "the editor's entry does not show the game's icon"
  [ "$(sed -n 's/^Exec=//p' "$editor_entry" | cut -d' ' -f1)" = vornaks-editor ] || fail "the editor's entry does not start the editor"
  [ -x "$prefix/bin/$(sed -n 's/^TryExec=//p' "$editor_entry")" ] || fail "the editor's entry looks for a program that is not installed"
  local size
  for size in 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
      fail "the ${size}x$size icon is not a PNG of that size"
  done
  for doc in share/man/man1/vornaks-bank.1.gz share/man/man1/vornaks-editor.1.gz share/man/man6/vornaks.6.gz share/man/man6/vornaks-launcher.6.gz \
             share/doc/vornaks/changelog.gz; do
    gzip -t "$prefix/$doc" || fail "$doc is not a sound gzip file"
  done
  # The launcher reaches the banks the tree ships, wherever the tree is.
  grep -q '^shipped=$here/../share/vornaks$' "$prefix/bin/vornaks-launcher" ||
    fail "the launcher looks for the banks elsewhere: $(grep '^shipped=' "$prefix/bin/vornaks-launcher")"
}

DESTDIR=$work/destdir cmake --install "$build" --prefix /usr >/dev/null
[ -z "$(find "$work/destdir" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "DESTDIR holds more than usr/"
check_tree "$work/destdir/usr"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"
echo "PASS"
