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

# tidepop_clang_syntax DIR: every C++ source of the tree that the build in DIR
# compiles, read by clang as far as its syntax and types (no code made), with
# the build's own flags. clang refuses some of what GCC lets through, and the
# fuzz build is clang's. Warnings are shown; only errors fail.
tidepop_clang_syntax() {
  local dir src list
  dir="$(cd "$1" && pwd)"
  src="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  list="$dir/clang-syntax.commands"
  # CMake's list, one command a source: JSON's escapes undone, the compiler
  # made clang, no output and no precompiled header (that one is GCC's).
  grep '^ *"command": ' "$dir/compile_commands.json" |
    sed -e 's/^ *"command": "//' -e 's/",*$//' -e 's/\\\\/\x01/g' -e 's/\\"/"/g' -e 's/\x01/\\/g' |
    grep -E " -c $src/[^ ]+\.cpp\$" | grep -v -F " -c $dir/" |
    sed -e 's/^[^ ]* /clang++ /' -e 's/ -include [^ ]*cmake_pch\.hxx//' -e 's/ -Winvalid-pch//' -e 's/ -Werror//' \
      -e 's/ -o [^ ]*//' -e 's/ -MD//' -e 's/ -MT [^ ]*//' -e 's/ -MF [^ ]*//' -e 's/ -c / -fsyntax-only /' |
    awk '{ file = $NF; if (!(file in seen)) { seen[file] = 1; print } }' >"$list"
  echo "clang: $(wc -l <"$list") sources"
  (cd "$dir" && xargs -d '\n' -n 1 -P "${TIDEPOP_JOBS:-$(nproc)}" bash -c <"$list")
}
