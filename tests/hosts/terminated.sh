#!/bin/sh
# Starts the real desktop program on the X display for a new player whose data folder, in the folder given, refuses
# writes, and ends it as the system does, with SIGTERM. It says "refused" once the start has been kept in memory, the
# save and then the settings, and ends the program once the test has let the folder take writes and made "allowed".
set -eu
home=$1
XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy fendrel --size 320x180 \
  2>"$home/errors" &
game=$!
trap 'kill $game' EXIT
for _ in $(seq 600); do
  grep -qs 'cannot write .*settings.xml' "$home/errors" && break
  sleep 0.1
done
echo refused
until [ -e "$home/allowed" ]; do sleep 0.1; done
trap - EXIT
kill $game
wait $game
echo ended
