# Shared set-up for run.sh, test.sh and CI: installs missing Debian packages,
# then configures and builds one build directory. Sourced, not run.
TIDEPOP_PACKAGES="build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev
  libpng-dev libvorbis-dev libogg-dev libgtest-dev libgmock-dev libbenchmark-dev"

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

# tidepop_build DIR [cmake options...]
tidepop_build() {
  local dir="$1"; shift
  local src
  src="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
  elif [ $# -gt 0 ]; then
    cmake -S "$src" -B "$dir" "$@" >/dev/null
  fi
  cmake --build "$dir" -j "${TIDEPOP_JOBS:-$(nproc)}"
}
