# Sourced by the scripts that run the real window: starts a virtual X display of its own and
# exports DISPLAY. Xvfb picks a free display number itself, so runs side by side never share one
# (and never find each other's windows). Sets `xvfb` to its process id for the caller's trap.
# -noreset: an X server resets itself whenever its last client leaves, and drops a client that is
# still connecting at that moment. The scripts' own probes (xdpyinfo, xdotool) come and go while
# the game connects, so without it the game now and then found "x11 not available".
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  local number
  read -r -t 10 number <"$fifo" || { rm -f "$fifo"; echo "Xvfb did not start"; return 1; }
  rm -f "$fifo"
  export DISPLAY=":$number"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb on $DISPLAY does not answer"
  return 1
}

# Ends the display started above and waits until it is gone: a display on its way out still holds
# its number and sockets, and the next run must not find it half there.
stop_xvfb() {
  [ "${xvfb:-0}" -gt 0 ] || return 0
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=0
}
