#!/bin/sh
# ./run.sh in a copy of the tree with stand-in commands: it asks only for the
# packages playing needs, shows the build's progress, then starts the game.
set -eu
source_tree="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/build/release/apps/galleon" "$work/bin"
cp "$source_tree/run.sh" "$work/tree/"
cp "$source_tree/scripts/packages.sh" "$work/tree/scripts/"
printf '#!/bin/sh\necho "galleon started with: $*"\n' >"$work/tree/build/release/apps/galleon/galleon"
# Not root, so nothing is installed; cmake only says what it would do.
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\necho "apt-get must not run here" >&2\nexit 9\n' >"$work/bin/apt-get"
printf '#!/bin/sh\necho "cmake $*"\n[ "$1" = "--build" ] && echo "[1/1] Linking CXX executable apps/galleon/galleon"\nexit 0\n' \
    >"$work/bin/cmake"
chmod +x "$work/bin/"* "$work/tree/build/release/apps/galleon/galleon"

fail() {
    echo "$1"
    echo "--- output:"
    cat "$work/out"
    exit 1
}

# Nothing installed: the one apt line lists the build packages and no benchmark peer.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query"
if PATH="$work/bin:$PATH" "$work/tree/run.sh" >"$work/out" 2>&1; then
    fail "run.sh went on without its packages"
fi
grep -q 'sudo apt-get install -y .*libsdl2-dev' "$work/out" || fail "the build packages were not asked for"
for peer in libbenchmark-dev libtweeny-dev libsigc++-3.0-dev libgtest-dev; do
    if grep -q -- "$peer" "$work/out"; then fail "run.sh asked for $peer, which playing does not need"; fi
done

# Everything installed: the build's progress is shown and the game starts with the arguments.
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
PATH="$work/bin:$PATH" "$work/tree/run.sh" --seconds 1 >"$work/out" 2>&1 || fail "run.sh failed"
grep -q '^Building galleon' "$work/out" || fail "no line saying that it builds"
grep -q '^\[1/1\] Linking' "$work/out" || fail "the build's progress was hidden"
grep -q '^galleon started with: --seconds 1$' "$work/out" || fail "the game did not start"
echo "ok"
