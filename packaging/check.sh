#!/usr/bin/env bash
# Builds the Debian package from this tree and checks it: lintian (no error
# and no warning), the files where a games package puts them, and the game
# started headless for 200 frames from the package unpacked into a scratch
# root. With --install it is then installed on this machine with apt-get,
# started headless from /usr/games and removed again (purged).
#
#   packaging/check.sh [--install]
#
# Everything lands in build-package/ of this tree: the copy the package is
# built from (src/tidepop/), the .deb and its lintian report (lintian.txt),
# the unpacked root (root/). Missing tools and build dependencies are
# installed with apt-get (through sudo when not root). DEB_BUILD_OPTIONS is
# passed on (nocheck skips the tests); TIDEPOP_JOBS sets the build's jobs.
set -euo pipefail
tree="$(cd "$(dirname "$0")/.." && pwd)"
install_too=0
case "${1:-}" in
  --install) install_too=1 ;;
  "") ;;
  *) echo "usage: packaging/check.sh [--install]" >&2; exit 2 ;;
esac

source "$tree/build-env.sh"
tidepop_install_packages dpkg-dev debhelper lintian
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

work="$tree/build-package"
rm -rf "$work"
mkdir -p "$work/src/tidepop"
# A copy without build folders or an earlier package build's leftovers, so the
# package is made from the sources alone (and its music from no cache).
entries=()
for entry in "$tree"/* "$tree"/.[!.]*; do
  [ -e "$entry" ] || continue
  name="$(basename "$entry")"
  case "$name" in
    .git) continue ;;
    build*) [ -d "$entry" ] && continue ;;
  esac
  entries+=("$name")
done
tar -C "$tree" --exclude=debian/build --exclude=debian/.debhelper --exclude=debian/tidepop \
  --exclude=debian/tidepop-dbgsym --exclude=debian/files --exclude='debian/*.substvars' \
  --exclude='debian/*.debhelper*' --exclude=debian/debhelper-build-stamp \
  -cf - "${entries[@]}" | tar -C "$work/src/tidepop" -xf -
cd "$work/src/tidepop"
if ! dpkg-checkbuilddeps 2>/dev/null; then
  $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq ./
fi

echo "== source package"
(cd .. && dpkg-source --build tidepop >/dev/null)
echo "== binary package (dpkg-buildpackage -us -uc -b)"
dpkg-buildpackage -us -uc -b -J"${TIDEPOP_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 ||
  { tail -n 60 "$work/build.log"; echo "the package build failed: $work/build.log" >&2; exit 1; }
cd "$work/src"
deb="$(ls tidepop_*_*.deb)"
echo "built $work/src/$deb"

echo "== lintian"
# Every tag, down to the pedantic ones, goes into the report; errors and
# warnings fail the check.
set +e
lintian --display-info --pedantic --display-experimental --show-overrides --fail-on error,warning \
  tidepop_*.dsc tidepop_*_*.changes >"$work/lintian.txt" 2>&1
lintian_status=$?
set -e
cat "$work/lintian.txt"
[ $lintian_status -eq 0 ] || { echo "lintian found errors or warnings" >&2; exit 1; }
echo "lintian: no errors, no warnings"

echo "== files"
root="$work/root"
dpkg -x "$deb" "$root"
expected=(usr/games/tidepop usr/share/games/tidepop/entry.dat usr/share/games/tidepop/Pict.dat
  usr/share/games/tidepop/MAP/000.map usr/share/games/tidepop/VS/000.map usr/share/games/tidepop/COM/001.map
  usr/share/applications/tidepop.desktop usr/share/metainfo/org.korvane.Orbtide.metainfo.xml
  usr/share/man/man6/tidepop.6.gz usr/share/doc/tidepop/copyright)
# The icon sizes the build draws, as the top CMakeLists.txt lists them.
icon_sizes="$(sed -n 's/^set(TIDEPOP_ICON_SIZES \(.*\))$/\1/p' "$tree/CMakeLists.txt")"
[ -n "$icon_sizes" ] || { echo "no icon sizes in CMakeLists.txt" >&2; exit 1; }
for size in $icon_sizes; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tidepop.png"); done
for track in "$tree"/data/music/track*.txt; do
  expected+=("usr/share/games/tidepop/music/$(basename "${track%.txt}").ogg")
done
for file in "${expected[@]}"; do
  [ -e "$root/$file" ] || { echo "not in the package: /$file" >&2; exit 1; }
done
echo "all ${#expected[@]} expected files are in the package"

# Starts a game headless for 200 frames and checks that it presented them all.
run_headless() {
  local game="$1" name="$2"
  rm -rf "$work/$name-home"
  "$game" --headless --frames 200 --home "$work/$name-home" --trace "$work/$name.trace" \
    --shot "199:$work/$name.png"
  local frames
  frames="$(wc -l <"$work/$name.trace")"
  [ "$frames" -eq 200 ] || { echo "$game presented $frames frames, not 200" >&2; exit 1; }
  echo "$game: 200 frames headless ($work/$name.png)"
}

echo "== the unpacked game"
run_headless "$root/usr/games/tidepop" unpacked

if [ $install_too -eq 1 ]; then
  echo "== installed with apt-get"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$work/src/$deb"
  run_headless /usr/games/tidepop installed
  DEBIAN_FRONTEND=noninteractive $sudo apt-get remove --purge -y -qq tidepop
  [ ! -e /usr/games/tidepop ] && [ ! -e /usr/share/games/tidepop ] ||
    { echo "the removed package left files behind" >&2; exit 1; }
  echo "installed, started and removed again"
fi
