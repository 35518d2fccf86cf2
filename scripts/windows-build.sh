#!/usr/bin/env bash
# The Windows build: `package` (make windows) cross-builds the two programs
# against the cached MinGW Qt and packs build/windows/Quiverleaf-<version>-win64.zip;
# `test` (make test-windows) builds everything and runs the test suite under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-package}

qt=$(bash scripts/windows-qt.sh | tail -n 1)
spng=$(bash scripts/windows-spng.sh | tail -n 1)
build=build/windows
host=x86_64-w64-mingw32
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
wine=${WINE:-$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)}
version=$(sed -n 's/^project(Quiverleaf VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The MinGW runtime DLLs live beside the compiler, not in Qt's folder.
gcc_dir=$(dirname "$($host-g++-posix -print-libgcc-file-name)")
dll_dirs=("$qt/bin" "$gcc_dir" "/usr/$host/lib" "/usr/$host/bin")

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DSPNG_INCLUDE_DIR="$spng/include" -DSPNG_LIBRARY="$spng/lib/libspng.a" \
    -DQL_BUILD_TESTS=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" "${launcher[@]}"
fi

# A Wine of our own, apart from the user's, with Qt and the runtime on its path.
export WINEPREFIX=${QL_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quiverleaf/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
winepath=
for d in "${dll_dirs[@]}"; do winepath+="Z:${d//\//\\};"; done
export WINEPATH=$winepath
export QT_PLUGIN_PATH="Z:${qt//\//\\}\\plugins"

case $what in
package)
  cmake --build "$build" -j "$jobs" --target quiverleaf quiverleaf-cli
  stage=$build/package/Quiverleaf-$version-win64
  rm -rf "$build/package"
  mkdir -p "$stage/platforms" "$stage/styles" "$stage/imageformats" "$stage/translations"
  cp "$build/quiverleaf.exe" "$build/quiverleaf-cli.exe" "$stage/"
  # quiverleaf-cli draws its mock-up offscreen, never on a screen.
  cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$stage/platforms/"
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
  cp "$qt/plugins/imageformats/qjpeg.dll" "$stage/imageformats/"
  cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
  # Plugins and translations beside the program, wherever it is unpacked.
  printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
  # Exactly the DLLs the programs and plugins import, found by walking the imports.
  pending=("$stage"/*.exe "$stage"/*/*.dll)
  declare -A seen=()
  while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $($host-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
      key=${dll,,}
      [ -n "${seen[$key]:-}" ] && continue
      seen[$key]=1
      for d in "${dll_dirs[@]}"; do
        found=$(find "$d" -maxdepth 1 -iname "$dll" -print -quit 2>/dev/null)
        if [ -n "$found" ]; then
          cp "$found" "$stage/"
          pending+=("$stage/$(basename "$found")")
          break
        fi
      done # not found anywhere: a DLL of Windows itself
    done
  done
  $host-strip "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
  # Notepad reads the README in either half's script: UTF-8 with a byte-order mark, CR LF.
  { printf '\xef\xbb\xbf'; sed 's/$/\r/' packaging/windows/README.txt; } >"$stage/README.txt"
  zip="$PWD/$build/Quiverleaf-$version-win64.zip"
  rm -f "$zip"
  (cd "$build/package" && zip -qr -9 "$zip" "Quiverleaf-$version-win64")
  echo "$zip"
  ;;
test)
  cmake --build "$build" -j "$jobs"
  # One Wine server for the whole run, and Wine's own services started here:
  # a test started while the last one's server shuts down fails without a
  # word, and services started by a test would hold its output open.
  wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -p
  trap '"$wineserver" -k 2>/dev/null || true' EXIT
  "$wine" wineboot -i >/dev/null 2>&1 || true
  # Wine hands no QT_* variable of the host to a program, so the tests' own
  # QT_QPA_PLATFORM=offscreen comes from the prefix's environment instead.
  "$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f >/dev/null 2>&1
  # Offscreen Qt on Windows looks for fonts in a folder of its own: the Linux
  # tests' DejaVu, so that texts measure alike.
  fonts=/usr/share/fonts/truetype/dejavu
  "$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d "Z:${fonts//\//\\}" /f >/dev/null 2>&1
  # The Russian texts of Qt's standard dialogs, where the tests' Qt looks for them.
  mkdir -p "$qt/translations"
  cp -u /usr/share/qt6/translations/qtbase_ru.qm "$qt/translations/"
  # The tests run as a Russian Windows user (LC_ALL, set by the tests).
  LOCPATH=$(bash scripts/windows-locale.sh)
  export LOCPATH
  # Wine itself still wants a display for what it draws of its own: Xvfb gives one.
  # test_clipping measures the texts in the fonts of a real Windows, which
  # Wine has not: left out here, run on Windows (README: the Windows build).
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$build" --output-on-failure -j "$jobs" \
    -E '^test_clipping$' ${QL_CTEST_ARGS:-}
  ;;
*)
  echo "usage: $0 package|test" >&2
  exit 4
  ;;
esac
