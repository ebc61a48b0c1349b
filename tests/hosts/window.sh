#!/bin/sh
# Plays the real desktop program on the X display, in an empty folder: a click on the title, a fall to the left on the
# whole screen, a win to the right back in the window, and a quit. It runs from a copy whose first stage is the short test course, and is watched through its
# event log.
set -eu
assets=$(dirname "$0")/../../assets
log=$XDG_DATA_HOME/super-fendrel/analytics.jsonl

mkdir -p bin share/fendrel
cp "$(command -v fendrel)" bin
cp -rs "$(realpath "$assets")" share/fendrel
ln -sf test-course.tmx share/fendrel/assets/maps/1-1.tmx

# Waits until the window has that width on the X server.
until_wide() {
  for _ in $(seq 100); do
    xwininfo -id "$window" | grep -q "Width: $1\$" && return
    sleep 0.1
  done
  echo "never $1 wide"
  exit 1
}

# Repeats a command until the log has a line with the word.
until_logged() {
  word=$1
  shift
  for _ in $(seq 600); do
    grep -qs "$word" "$log" && return
    "$@"
    sleep 0.1
  done
  echo "never logged: $word"
  exit 1
}

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy bin/fendrel --size 640x360 &
game=$!
trap 'kill $game' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Super Fendrel')
xdotool windowfocus --sync "$window"

until_logged current_level xdotool mousemove --window "$window" 320 180 click 1
xdotool keydown Left key F11
until_wide 800
until_logged player_died true
xdotool keyup Left key alt+Return
until_wide 640
xdotool keydown d
until_logged level_achieved true
xdotool keyup d
trap - EXIT
kill $game
wait $game
echo played
