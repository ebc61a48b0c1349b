#!/bin/sh
# Starts the real desktop program on the X display, and while it runs, on the same data folder, a second copy for a
# German speaker, the same with no display, and a playtest. None of them touches the folder: the second says in a
# message box that the game is already running, which the test looks at, and exits once it is closed. Killed, the first lets go of the folder.
set -eu
data=$XDG_DATA_HOME/super-fendrel
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The windows on the screen that bear the game's name.
named() { xwininfo -root -children | awk '/"Super Fendrel"/ { print $1 }'; }

fendrel --size 320x180 &
first=$!
trap 'kill -9 $first' EXIT
timeout 60 xdotool search --sync --onlyvisible --pid $first >/dev/null
for _ in $(seq 600); do
  [ -s "$data/data.db" ] && [ -s "$data/settings.xml" ] && break
  sleep 0.1
done
sleep 1
# Stopped, it still holds the folder, and writes nothing more in it.
kill -STOP $first
window=$(named)
ls -l --full-time "$data" >before.txt

LC_ALL=de_DE.UTF-8 timeout 60 fendrel 2>second.txt &
second=$!
box=
for _ in $(seq 600); do
  box=$(named | grep -vx "$window" || true)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || echo "no message box"
# The test looks at what the box shows, and says so.
echo "box $DISPLAY ${XAUTHORITY:-none} $box $PWD"
for _ in $(seq 100); do
  [ -e looked ] && break
  sleep 0.1
done
xdotool key --window "$box" Return 2>/dev/null
status=0
wait $second || status=$?
echo "second: status $status: $(cat second.txt)"

status=0
env -u DISPLAY timeout 60 fendrel 2>third.txt || status=$?
echo "no display: status $status: $(cat third.txt)"

status=0
echo state | playtest --data "$data" - >fourth.txt 2>&1 || status=$?
echo "playtest: status $status: $(cat fourth.txt)"

ls -l --full-time "$data" >after.txt
cmp -s before.txt after.txt || echo "the folder changed"

trap - EXIT
kill -9 $first
wait $first || true
printf 'until ready true\nexpect gold 5000\n' | playtest --data "$data" -
echo "let go"
