# Sourced by the tests that drive real windows: starts Xvfb on a free display
# and exports DISPLAY. The caller kills $xvfb_pid when done, and exits
# with 77 (skipped) when start_virtual_display fails.
#   start_virtual_display WIDTHxHEIGHT LOG_FILE
start_virtual_display() {
  local size=$1 log=$2 number_file=$2.display
  command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; return 1; }
  # Xvfb takes a free display number itself and writes it out, so tests
  # running side by side never reach for the same one.
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    grep -q '^[0-9]' "$number_file" && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '^[0-9]' "$number_file"; then
    echo "SKIP: Xvfb could not start"; cat "$log"; return 1
  fi
  export DISPLAY=":$(head -n 1 "$number_file")"
}

# Runs a check until it holds, for up to five seconds.
wait_for() {
  local _
  for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
  "$@"
}
