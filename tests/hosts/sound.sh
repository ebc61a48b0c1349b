#!/bin/sh
# Starts the real desktop program on the X display with the sound settings given, such as SDL_AUDIODRIVER=alsa, and ends
# it once its title has taken a click. That must come within 20 s and the end within 5 s of the signal, whatever the
# sound device does. It says how long each took, then what the program said.
set -eu
log=$XDG_DATA_HOME/super-fendrel/analytics.jsonl
now() { date +%s.%N; }
seconds() { awk "BEGIN { printf \"%.2f\", $2 - $1 }"; }

started=$(now)
env "$@" SDL_VIDEODRIVER=x11 fendrel --size 320x180 >said 2>&1 &
game=$!
trap 'kill -9 $game; cat said' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game)
until grep -qs current_level "$log"; do
  [ "$(seconds "$started" "$(now)" | cut -d. -f1)" -lt 20 ] || { echo "the title took no click in 20 s"; exit 1; }
  xdotool mousemove --window "$window" 160 90 click 1
  sleep 0.1
done
answered=$(now)
kill $game
wait $game
trap - EXIT
ended=$(now)
echo "took a click after $(seconds "$started" "$answered") s and ended $(seconds "$answered" "$ended") s after the signal"
[ "$(seconds "$answered" "$ended" | tr -d .)" -le 500 ] || exit 1
cat said
