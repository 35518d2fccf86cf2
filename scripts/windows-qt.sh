#!/usr/bin/env bash
# Qt for MinGW-w64, built once from Debian's own qt6-base source (the same
# version as the host Qt, whose tools moc, rcc and uic the cross build borrows)
# into a cache outside the tree. Prints the install folder on its last line.
# A second run with the same version and options only prints it again.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/quiverleaf
host=x86_64-w64-mingw32

packages=(
  mingw-w64 g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64
  dpkg-dev cmake ninja-build perl python3 xvfb xauth zip fonts-dejavu-core locales
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n qt6-l10n-tools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}" >&2
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "error: run as root or install these yourself: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# The source must match the host tools exactly, so the version comes from them.
qt_deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_deb_version%%+*}
qt_version=${qt_version%%-*}

# Anything that changes the result belongs here: it keys the cache folder.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_opengl=ON
  -DFEATURE_testlib=ON
  -DFEATURE_png=ON
  -DFEATURE_jpeg=ON
  -DFEATURE_system_zlib=ON
  # Debian's source lacks the tablet header wintab.h.
  -DFEATURE_tabletevent=OFF
)
compiler_version=$($host-g++-posix -dumpfullversion)
key=$( (echo "$qt_deb_version $compiler_version"; printf '%s\n' "${qt_options[@]}") | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$qt_version-mingw-$key

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache_root/work-$key
mkdir -p "$work"
cd "$work"

# Source: fetched through a private apt configuration; the system's own
# sources and lists stay untouched.
if [ ! -d qtbase-src ]; then
  bash "$here/debian-source.sh" "qt6-base=$qt_deb_version" "$work/qtbase-src" "$work"
fi

cat >toolchain.cmake <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $host-gcc-posix)
set(CMAKE_CXX_COMPILER $host-g++-posix)
set(CMAKE_RC_COMPILER $host-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$host)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ ! -f build/build.ninja ]; then
  echo "Configuring Qt $qt_version for $host" >&2
  cmake -S qtbase-src -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" "${qt_options[@]}" >configure.log 2>&1 || {
    tail -n 40 configure.log >&2
    exit 1
  }
fi
if [ "${QL_QT_CONFIGURE_ONLY:-0}" = 1 ]; then
  echo "$prefix"
  exit 0
fi

echo "Building Qt $qt_version for $host (about 45 minutes on two cores, once)" >&2
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
nice -n 19 cmake --build build -j "$jobs" >build.log 2>&1 || {
  tail -n 40 build.log >&2
  exit 1
}
cmake --install build >install.log 2>&1
touch "$prefix/.complete"
echo "$prefix"
