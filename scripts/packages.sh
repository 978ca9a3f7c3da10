# Debian packages the project needs, and the one function that installs the
# missing ones. Sourced by run.sh and test.sh; run on its own,
#   scripts/packages.sh GROUP...     (groups: build, test, lint, bench)
# installs the missing packages of those groups.

# Building and playing the game.
GALLEON_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libglm-dev nlohmann-json3-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-mixer-dev libgl-dev libstb-dev libtinygltf-dev fonts-dejavu-core xdg-utils
  libplplot-dev plplot-driver-cairo
)
# Running the tests (real HTTP servers on loopback, a real window under Xvfb).
GALLEON_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth
)
# The project's clang-tidy checks (scripts/tidy.sh).
GALLEON_LINT_PACKAGES=(
  clang-tidy
)
# Benchmarks and their reference peers (the bench preset only).
GALLEON_BENCH_PACKAGES=(
  libbenchmark-dev libtweeny-dev libsigc++-3.0-dev
)

# galleon_ensure_packages PACKAGE...
# Installs what is missing with apt-get when root; otherwise prints the one
# line to run and exits.
galleon_ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Galleon needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  if [ $# -eq 0 ]; then
    echo "usage: scripts/packages.sh GROUP...   (groups: build, test, lint, bench)" >&2
    exit 2
  fi
  wanted=()
  for group in "$@"; do
    case "$group" in
      build) wanted+=("${GALLEON_BUILD_PACKAGES[@]}") ;;
      test) wanted+=("${GALLEON_TEST_PACKAGES[@]}") ;;
      lint) wanted+=("${GALLEON_LINT_PACKAGES[@]}") ;;
      bench) wanted+=("${GALLEON_BENCH_PACKAGES[@]}") ;;
      *)
        echo "scripts/packages.sh: unknown group '$group' (build, test, lint, bench)" >&2
        exit 2
        ;;
    esac
  done
  galleon_ensure_packages "${wanted[@]}"
fi
