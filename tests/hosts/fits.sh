#!/bin/sh
# Starts the real desktop program on the X display with no size given, as on a first start, and prints where its window
# shows. A first argument, "x, y, width, height", is what the panels leave of the screen, which stays only on a server
# that does not reset when its first client leaves.
set -eu
[ $# -gt 0 ] && xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$1"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy fendrel &
game=$!
trap 'kill $game' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game)
xwininfo -id "$window" | awk '/-geometry/ { print "shown at " $2 }'
