#!/bin/sh
# Holds the data folder given, as a copy of the game would, and starts the real desktop program with no display from a
# folder of its own, with the environment given and none of the locale's, while the password database names ./account
# as the home. It finds a folder held and says so, in the language it chose, naming the folder from here as ".".
set -eu
held=$PWD/$1/super-fendrel
shift
mkdir -p "$held" account started
printf '%s:x:0:0::%s/account:/bin/sh\n' "$(id -un)" "$PWD" >passwd
exec 9<"$held"
flock -n 9
status=0
unshare --map-root-user --mount sh -c 'mount --bind passwd /etc/passwd && cd started && exec "$@" 9<&-' sh \
  env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE -u DISPLAY -u WAYLAND_DISPLAY "$@" fendrel >said.txt 2>&1 || status=$?
sed "s|$PWD|.|g" said.txt
exit $status
