#!/usr/bin/env bash
# The Debian package as a packager and dpkg see it: its control fields
# (name, version, section games, maintainer, description, the Qt libraries
# and fonts it needs), exactly the expected files with root ownership, and
# lintian without errors.
# Usage: package_test.sh PACKAGE_FILE VERSION
set -euo pipefail
deb=$1
version=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps test installs it)"
[ -f "$deb" ] || fail "no package at $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vornaks ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] || fail "the description has no long text: $description"

# Every dependency named once, with the libraries the programs link and the
# fonts the window asks for.
depends=$(field Depends | tr ',' '\n' | sed -E 's/^ +//; s/ .*//' | sort)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 \
              fonts-liberation fonts-comic-neue fonts-texgyre fonts-urw-base35; do
  grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
[ -z "$(uniq -d <<<"$depends")" ] || fail "Depends names a package twice: $(field Depends)"

id=org.example.vornaks
expected="\
./usr/games/vornaks root/root -rwxr-xr-x
./usr/games/vornaks-bank root/root -rwxr-xr-x
./usr/games/vornaks-editor root/root -rwxr-xr-x
./usr/games/vornaks-launcher root/root -rwxr-xr-x
./usr/share/applications/$id.desktop root/root -rw-r--r--
./usr/share/applications/$id.editor.desktop root/root -rw-r--r--
./usr/share/doc/vornaks/changelog.gz root/root -rw-r--r--
./usr/share/doc/vornaks/copyright root/root -rw-r--r--
./usr/share/icons/hicolor/128x128/apps/$id.png root/root -rw-r--r--
./usr/share/icons/hicolor/256x256/apps/$id.png root/root -rw-r--r--
./usr/share/icons/hicolor/32x32/apps/$id.png root/root -rw-r--r--
./usr/share/icons/hicolor/48x48/apps/$id.png root/root -rw-r--r--
./usr/share/icons/hicolor/64x64/apps/$id.png root/root -rw-r--r--
./usr/share/man/man1/vornaks-bank.1.gz root/root -rw-r--r--
./usr/share/man/man1/vornaks-editor.1.gz root/root -rw-r--r--
./usr/share/man/man6/vornaks-launcher.6.gz root/root -rw-r--r--
./usr/share/man/man6/vornaks.6.gz root/root -rw-r--r--
./usr/share/metainfo/$id.metainfo.xml root/root -rw-r--r--
./usr/share/vornaks/bank.txt root/root -rw-r--r--
./usr/share/vornaks/bank0.txt root/root -rw-r--r--"
found=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6, $2, $1 }' | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "the package's files differ:
$(diff <(echo "$expected") <(echo "$found") || true)"
dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && ($2 != "root/root" || $1 != "drwxr-xr-x") { bad = 1; print } END { exit bad }' ||
  fail "a folder is not root's with mode 755"

# The programs are stripped; lintian finds no error.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
for program in vornaks vornaks-editor vornaks-bank; do
  file "$work/usr/games/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -n "$report" ] && printf '%s\n' "$report"
! grep -q '^E: ' <<<"$report" || fail "lintian reports errors"
echo "PASS"
