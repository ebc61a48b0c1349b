#!/bin/sh
# Starts the real desktop program on an X server of its own, for a new player whose data folder, in the folder given,
# refuses writes, and has the player switch to the whole screen unless "window" follows. Once the start and the switch
# have been kept in memory, it says "refused" with the display, the game's process, its window and the server's
# process, so that the test can let the folder take writes and end the game some way. It then says how the game ended,
# and what it said.
set -eu
home=$1
stay=${2:-}
errors=$home/errors
refusals() { grep -cs 'cannot write .*settings.xml' "$errors" || true; }

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -s "$home/display" ] && break
  sleep 0.1
done
export DISPLAY=:$(cat "$home/display")

# A shell starts its background jobs with SIGINT and SIGQUIT ignored, which the game keeps; a terminal's are not.
XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  env --default-signal=INT,QUIT fendrel --size 320x180 2>"$errors" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -n 1)
for _ in $(seq 600); do
  [ "$(refusals)" -gt 0 ] && break
  sleep 0.1
done
if [ "$stay" != window ]; then
  xdotool key --window "$window" F11
  for _ in $(seq 100); do
    [ "$(refusals)" -gt 1 ] && break
    sleep 0.1
  done
fi
echo "refused $DISPLAY $game $window $server"
# A game that outlives its end by far has not heard it.
for _ in $(seq 300); do
  kill -0 $game 2>/dev/null || break
  sleep 0.1
done
kill -9 $game 2>/dev/null || true
status=0
wait $game || status=$?
echo "ended with $status"
cat "$errors"
