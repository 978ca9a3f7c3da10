#!/bin/sh
# A session recorded in a real window (under Xvfb) replays headless, and in a
# window, with --check passing: once driven (a tapped room, a purchase, the M
# key), once played for three seconds without the driver.
set -eu
galleon="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' '{"cmd":"advance","frames":30}' '{"cmd":"tap","upgradable":{"module":1,"type":1}}' \
    '{"cmd":"advance","seconds":2}' '{"cmd":"press","text":"UPGRADE"}' '{"cmd":"key","code":"M"}' \
    '{"cmd":"advance","frames":60}' '{"cmd":"state"}' '{"cmd":"quit"}' |
    "$galleon" --driver --no-tutorial --data-dir "$work/data" --record "$work/driven.rec" >"$work/answers" 2>"$work/log"
grep -q '"height":960,"safeArea":\[0.0,0.0,540.0,960.0\],"width":540}' "$work/answers" || { echo "not recorded in a window:"; cat "$work/answers"; exit 1; }
grep -q '"level":2' "$work/answers" || { echo "the purchase did not happen:"; cat "$work/answers"; exit 1; }
"$galleon" --record "$work/played.rec" --seconds 3 --data-dir "$work/data2" 2>"$work/log2"
if grep -q 'No display' "$work/log" "$work/log2"; then echo "ran headless"; exit 1; fi
for recording in driven played; do
    head -2 "$work/$recording.rec" | grep -q '"width":540' || { echo "$recording: no window size in the header"; exit 1; }
    out=$("$galleon" --replay "$work/$recording.rec" --headless --check 2>"$work/replay.log") ||
        { echo "$recording replayed headless: $out"; tail -20 "$work/replay.log"; exit 1; }
    echo "$out"
    echo "$out" | grep -q 'checkpoints matched, to the end of the run' || exit 1
done
out=$("$galleon" --replay "$work/driven.rec" --check --speed 0 2>"$work/window.log") ||
    { echo "replayed in a window: $out"; tail -20 "$work/window.log"; exit 1; }
echo "$out"
echo "$out" | grep -q 'checkpoints matched, to the end of the run' || exit 1
