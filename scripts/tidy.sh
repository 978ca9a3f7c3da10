#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over our sources, in parallel,
# using the debug build's compile_commands.json (configured if missing).
#
#   scripts/tidy.sh                  every source of the tree
#   scripts/tidy.sh --changed [REV]  the sources a change touches: files changed
#                                    since REV (default origin/main if it exists,
#                                    else HEAD~), plus the sources that include a
#                                    changed header
#
# TIDY_JOBS sets the parallelism (default 6: the machines are shared).
# Exits non-zero when clang-tidy reports anything.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

jobs=${TIDY_JOBS:-6}
mode=all
base=
case "${1:-}" in
  --changed)
    mode=changed
    base=${2:-}
    ;;
  "") ;;
  *)
    echo "usage: scripts/tidy.sh [--changed [REV]]" >&2
    exit 2
    ;;
esac

source scripts/packages.sh
galleon_ensure_packages "${GALLEON_LINT_PACKAGES[@]}"
tidy=$(command -v clang-tidy)

database=build/debug/compile_commands.json
if [ ! -f "$database" ]; then
  cmake --preset debug >/dev/null
fi

# Our own translation units: sources under the tree's folders, never build/.
all_sources() {
  sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" |
    sed "s|^$root/||" |
    grep -E '^(engine|src|content|apps|tests|bench|fuzz)/' |
    sort -u
}

changed_sources() {
  if [ -z "$base" ]; then
    if git rev-parse -q --verify origin/main >/dev/null; then
      base=$(git merge-base HEAD origin/main)
    else
      base=HEAD~
    fi
  fi
  local changed
  changed=$( (git diff --name-only "$base" -- ; git ls-files --others --exclude-standard) | sort -u)
  local known
  known=$(all_sources)
  {
    grep -Fx -f <(printf '%s\n' "$known") <(printf '%s\n' "$changed") || true
    # A changed header is checked through the sources that include it.
    local header
    for header in $(printf '%s\n' "$changed" | grep -E '\.h$' || true); do
      local name
      name=$(basename "$header")
      # shellcheck disable=SC2046 # the list of sources, one word each
      git grep -l -E "#include \"([^\"]*/)?${name//./\\.}\"" -- $(printf '%s\n' "$known") || true
    done
  } | sort -u
}

if [ "$mode" = all ]; then
  files=$(all_sources)
else
  files=$(changed_sources)
fi
if [ -z "$files" ]; then
  echo "tidy: nothing to check"
  exit 0
fi

count=$(printf '%s\n' "$files" | wc -l)
echo "tidy: $count files, $jobs at a time"
# The debug build is compiled by g++: clang ignores the warning flags it lacks.
status=0
printf '%s\n' "$files" |
  xargs -P "$jobs" -n 1 "$tidy" -p build/debug --quiet \
    --extra-arg=-Wno-unknown-warning-option 2> >(grep -v -E '^[0-9]+ warnings? generated\.$' >&2) ||
  status=$?
if [ "$status" -ne 0 ]; then
  echo "tidy: findings above ($count files in ${SECONDS}s)" >&2
  exit 1
fi
echo "tidy: clean ($count files in ${SECONDS}s)"
