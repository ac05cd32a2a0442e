#!/usr/bin/env bash
# The manual page of vornaks-editor against the program's own --help: the
# same options and the same version, and groff formats the page without a
# warning.
# Usage: editor_man_page_test.sh VORNAKS_EDITOR MAN_PAGE
set -euo pipefail
program=$1
page=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v groff >/dev/null || fail "groff is not installed (scripts/install-deps test installs it)"

# --help and --version need no display.
help=$(QT_QPA_PLATFORM=offscreen "$program" --help)
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")
options() { grep -oE -- '(^|[][ ,|(])--?[a-z][a-z-]*' | sed -E 's/^[][ ,|(]//' | LC_ALL=C sort -u; }
page_options=$(printf '%s\n' "$text" | awk '/^\.SH / { on = ($0 == ".SH OPTIONS"); next } on' | options)
help_options=$(printf '%s\n' "$help" | options)
[ -n "$help_options" ] && [ "$help_options" = "$page_options" ] ||
  fail "the options differ (--help left, page right):
$(diff <(echo "$help_options") <(echo "$page_options") || true)"

version=$(QT_QPA_PLATFORM=offscreen "$program" --version | awk '{ print $NF }')
grep -q "^\.TH VORNAKS-EDITOR 1 .*\"Vornaks $version\"" "$page" || fail "the page is not of version $version"

warnings=$(groff -k -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
echo "PASS"
