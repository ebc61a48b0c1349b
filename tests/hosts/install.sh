#!/bin/sh
# Installs the build given under a prefix whose name needs quoting, and starts the game from its desktop entry, as a
# menu would, in another folder. Run on an X display.
set -eu
build=$1
prefix="$PWD/games for \$you"
cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/fendrel.desktop
desktop-file-validate "$entry"
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/fendrel.png
  # A PNG's width is the big-endian number at bytes 16 to 19.
  width=$(od -An -tu1 -j16 -N4 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
  [ "$width" = "$size" ] || { echo "$icon is $width wide"; exit 1; }
done

mkdir elsewhere
cd elsewhere
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy gio launch "$entry"
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Super Fendrel')
game=$(xdotool getwindowpid "$window")
kill "$game"
while kill -0 "$game" 2>/dev/null; do sleep 0.1; done
echo installed
