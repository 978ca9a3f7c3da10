#!/usr/bin/env bash
# Builds the debug preset (sanitizers on) and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
galleon_ensure_packages "${GALLEON_BUILD_PACKAGES[@]}" "${GALLEON_TEST_PACKAGES[@]}"

cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j "$(nproc)" "$@"
