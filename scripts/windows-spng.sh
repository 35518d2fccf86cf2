#!/usr/bin/env bash
# libspng for MinGW-w64, a static library built once from Debian's source of
# the version the Linux build uses, into the cache beside Qt. Prints its folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/quiverleaf
host=x86_64-w64-mingw32

deb_version=$(dpkg-query -W -f='${Version}' libspng-dev)
prefix=$cache_root/spng-${deb_version%%-*}-mingw
if [ -f "$prefix/lib/libspng.a" ]; then
  echo "$prefix"
  exit 0
fi
work=$cache_root/work-spng
rm -rf "$work"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
bash "$here/debian-source.sh" "libspng=$deb_version" "$work/src" "$work"
$host-gcc-posix -O2 -DSPNG_STATIC -c "$work/src/spng/spng.c" -o "$work/spng.o"
$host-ar rcs "$prefix/lib/libspng.a" "$work/spng.o"
cp "$work/src/spng/spng.h" "$prefix/include/"
rm -rf "$work"
echo "$prefix"
