#!/usr/bin/env bash
# The manual page of vornaks-bank against the tool's own --help: the same
# commands, the same options, the same exit statuses and the same version,
# and groff formats the page without a warning.
# Usage: man_page_test.sh VORNAKS_BANK MAN_PAGE
set -euo pipefail
tool=$1
page=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v groff >/dev/null || fail "groff is not installed (scripts/install-deps test installs it)"

# The page is English, as is the tool in the C locale.
help=$(LC_ALL=C "$tool" --help)
# The page as plain words: roff's escaped hyphens and font changes undone.
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")
section() { printf '%s\n' "$text" | awk -v name="$1" '/^\.SH / { on = ($0 == ".SH " name); next } on'; }
options() { grep -oE -- '(^|[][ ,|(])--?[a-z][a-z-]*' | sed -E 's/^[][ ,|(]//' | LC_ALL=C sort -u; }

[ "$(printf '%s\n' "$help" | options)" = "$(printf '%s\n' "$text" | options)" ] ||
  fail "the options differ (--help left, page right):
$(diff <(printf '%s\n' "$help" | options) <(printf '%s\n' "$text" | options) || true)"

help_commands=$(printf '%s\n' "$help" | awk '/^Commands:/ { on = 1; next } /^$/ { on = 0 } on && /^  [a-z]/ { print $1 }' | sort)
page_commands=$(section COMMANDS | awk 'prev == ".TP" && /^\.B / { print $2 } { prev = $0 }' | sort)
[ -n "$help_commands" ] && [ "$help_commands" = "$page_commands" ] ||
  fail "the commands differ: --help has $(echo $help_commands), the page $(echo $page_commands)"

help_statuses=$(printf '%s\n' "$help" | tr '\n' ' ' | grep -oE 'Exit status:.*' | grep -oE '\b[0-9]+ (when|for)\b' | cut -d' ' -f1 | sort)
page_statuses=$(section "EXIT STATUS" | awk 'prev == ".TP" && /^\.B / { print $2 } { prev = $0 }' | sort)
[ -n "$help_statuses" ] && [ "$help_statuses" = "$page_statuses" ] ||
  fail "the exit statuses differ: --help has $(echo $help_statuses), the page $(echo $page_statuses)"

version=$("$tool" --version | awk '{ print $NF }')
grep -q "^\.TH VORNAKS-BANK 1 .*\"Vornaks $version\"" "$page" || fail "the page is not of version $version"

warnings=$(groff -k -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
echo "PASS"
