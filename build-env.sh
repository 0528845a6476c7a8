# Shared set-up for run.sh, test.sh and CI: installs missing Debian packages,
# then configures and builds one build directory. Sourced, not run.
TIDEPOP_PACKAGES="build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libx11-dev
  libpng-dev libxxhash-dev libvorbis-dev libogg-dev libgtest-dev libgmock-dev libbenchmark-dev
  iproute2"

tidepop_install_packages() {
  local missing=()
  for pkg in $TIDEPOP_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# tidepop_configure DIR [cmake options...]
tidepop_configure() {
  local dir="$1"; shift
  local src
  src="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
  elif [ $# -gt 0 ]; then
    cmake -S "$src" -B "$dir" "$@" >/dev/null
  fi
}

# tidepop_build DIR [cmake options...]: everything, tests and benchmarks too.
tidepop_build() {
  tidepop_configure "$@"
  cmake --build "$1" -j "${TIDEPOP_JOBS:-$(nproc)}"
}

# tidepop_build_game DIR: the game and its data pack only.
tidepop_build_game() {
  tidepop_configure "$1"
  cmake --build "$1" -j "${TIDEPOP_JOBS:-$(nproc)}" --target tidepop
}
