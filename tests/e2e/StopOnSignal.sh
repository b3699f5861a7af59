#!/bin/sh
# SIGTERM stops a headless autoplay run cleanly, and nothing finished is lost:
#   - while it runs, the save on disk already holds each finished sub-level (written after each result);
#   - SIGTERM ends it at once (exit 143) instead of playing on to the last level;
#   - the save it leaves holds every sub-level it reported won (and at most one more: a win is saved
#     the moment it is credited, and reported a few frames later).
# usage: StopOnSignal.sh SIZZLE SAVE_TOOL DATA_DIR
set -u
game=$1 tool=$2 dir=$3
rm -rf "$dir"
mkdir -p "$dir"
save="$dir/SaveData.sd"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
    echo "--- stdout" >&2; cat "$dir/out.txt" >&2
    echo "--- stderr" >&2; cat "$dir/err.txt" >&2
    exit 1
}

# Stars on disk: the sum of mSubLevelCompleted, 0 while there is no readable save.
stars() {
    "$tool" dump "$save" 2>/dev/null | tr -d ' \n' |
        sed -n 's/.*"mSubLevelCompleted":\[\([^]]*\)\].*/\1/p' |
        awk -F, '{ s = 0; for (i = 1; i <= NF; i++) s += $i; print s }' | grep . || echo 0
}

"$game" --headless --autoplay --levels 1-15 --seed 1 --data-dir "$dir" >"$dir/out.txt" 2>"$dir/err.txt" &
pid=$!

# Two sub-levels won, seen on disk while the game still runs.
tries=0
while [ "$(stars)" -lt 2 ]; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before the save on disk showed two sub-levels won"
    tries=$((tries + 1))
    [ $tries -lt 12000 ] || fail "no finished sub-level reached the disk within 600 s"
    sleep 0.05
done
seen=$(stars)

kill -TERM "$pid"
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "still running 20 s after SIGTERM: the signal was ignored"
    sleep 0.2
done
wait "$pid"
rc=$?
pid=
[ $rc -eq 143 ] || fail "exit code $rc after SIGTERM, expected 143"
grep -q "stopped by signal 15" "$dir/err.txt" || fail "no stop line on stderr"

won=$(grep -c " won " "$dir/out.txt")
final=$(stars)
[ "$won" -lt 45 ] || fail "all 45 sub-levels were played: the run was not stopped"
[ "$final" -ge "$seen" ] || fail "the save lost sub-levels: $seen on disk during the run, $final at the end"
[ "$final" -ge "$won" ] && [ "$final" -le $((won + 1)) ] ||
    fail "the run reported $won sub-levels won, the save holds $final"
echo "stopped after $won sub-levels won; the save holds $final stars"
