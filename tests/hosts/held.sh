#!/bin/sh
# Two playtest runs on one data folder. The first wins a stage and waits for more of its script; meanwhile a second
# one touches nothing in the folder and exits with one line. The next start finds the first one's win, and a first one
# that is killed lets go of the folder.
set -eu
mkdir save
mkfifo script
playtest --data save - <script >first.txt &
first=$!
exec 3>script
printf 'stage test-course\npress right\nuntil result won\nstate\n' >&3
for _ in $(seq 600); do
  grep -qs '"result":"won"' first.txt && break
  sleep 0.1
done

ls -l --full-time save >before.txt
status=0
printf 'until ready true\nstage test-course\npress right\nuntil result won\n' | playtest --data save - >second.txt 2>&1 ||
  status=$?
ls -l --full-time save >after.txt
echo "second: status $status, $(wc -l <second.txt) line: $(cat second.txt)"
cmp -s before.txt after.txt || echo "the second changed the folder"

exec 3>&-
wait $first
printf 'stage test-course\nexpect stars 111\nexpect gold 5003\n' | playtest --data save -

playtest --data save - <script >killed.txt &
killed=$!
exec 3>script
echo state >&3
for _ in $(seq 600); do
  grep -qs frame killed.txt && break
  sleep 0.1
done
kill -9 $killed
wait $killed || true
printf 'until ready true\nexpect gold 5003\n' | playtest --data save -
echo held
