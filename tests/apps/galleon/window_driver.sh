#!/bin/sh
# The driver with a real window (under Xvfb): boot, advance, capture the screen,
# and hear the music and a coin for the M key's money (with no sound card the
# mixer plays to SDL's dummy driver).
# window_driver.sh GALLEON [--gles]: with --gles, through an OpenGL ES context.
set -eu
galleon="$1"
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
answers=$(printf '%s\n' '{"cmd":"advance","frames":20}' "{\"cmd\":\"screenshot\",\"file\":\"$work/shot.png\"}" \
    '{"cmd":"key","code":"M"}' '{"cmd":"advance","frames":3}' '{"cmd":"state"}' '{"cmd":"quit"}' | "$galleon" --driver --no-tutorial --data-dir "$work/data" "$@" 2>"$work/log")
echo "$answers"
echo "$answers" | grep -q '"file":' || { echo "no screenshot answer"; cat "$work/log"; exit 1; }
echo "$answers" | grep -q '"scene":2' || { echo "the boot did not reach the game scene"; exit 1; }
# The window's surface, not the headless phone's, is what state reports.
echo "$answers" | grep -q '"screen":{"deviceModel":"Desktop","fitted":\[0.0,0.0,540.0,960.0\],"height":960,"safeArea":\[0.0,0.0,540.0,960.0\],"width":540}' || { echo "state does not give the window's size"; exit 1; }
echo "$answers" | grep -q '"playingMusic":"Sounds/SeaSong"' || { echo "no music"; cat "$work/log"; exit 1; }
echo "$answers" | grep -q '"sound":"Sounds/Coin"' || { echo "no coin for the money key"; cat "$work/log"; exit 1; }
# A PNG starts with its eight-byte signature.
head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n' | grep -q '^89504e470d0a1a0a$' || { echo "not a PNG"; exit 1; }
if grep -q 'No display' "$work/log"; then echo "ran headless"; exit 1; fi
if [ "${1:-}" = "--gles" ] && ! grep -q 'Drawing through OpenGL ES 3' "$work/log"; then
    echo "no OpenGL ES context:"; cat "$work/log"; exit 1
fi
