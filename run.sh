#!/usr/bin/env bash
# Builds the release preset and plays the game. Extra arguments go to galleon.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
galleon_ensure_packages "${GALLEON_BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
echo "Building galleon (release): a first build takes a few minutes, later ones seconds."
cmake --build --preset release --target galleon
exec build/release/apps/galleon/galleon "$@"
