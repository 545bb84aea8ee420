# Sourced by the scripts that run the real window: starts a virtual X display of its own and
# exports DISPLAY. Xvfb picks a free display number itself, so runs side by side never share one
# (and never find each other's windows). Sets `xvfb` to its process id for the caller's trap.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  local number
  read -r -t 10 number <"$fifo" || { rm -f "$fifo"; echo "Xvfb did not start"; return 1; }
  rm -f "$fifo"
  export DISPLAY=":$number"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb on $DISPLAY does not answer"
  return 1
}
