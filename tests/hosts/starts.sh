#!/bin/sh
# Starts the real desktop program on the X display once in each folder given as its data folder, and ends it once its
# title has taken a click, by which time it has loaded the save and drawn the day's tasks.
set -eu
for home in "$@"; do
  mkdir -p "$home"
  home=$(realpath "$home")
  log=$home/super-fendrel/analytics.jsonl
  XDG_DATA_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy fendrel --size 320x180 &
  game=$!
  trap 'kill $game' EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game)
  for _ in $(seq 600); do
    grep -qs current_level "$log" && break
    xdotool mousemove --window "$window" 160 90 click 1
    sleep 0.1
  done
  trap - EXIT
  kill $game
  wait $game
done
echo started
