#!/usr/bin/env bash
# Builds the release preset and plays the game. Extra arguments go to galleon.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
galleon_ensure_packages "${GALLEON_BUILD_PACKAGES[@]}" "${GALLEON_BENCH_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target galleon >/dev/null
exec build/release/apps/galleon/galleon "$@"
