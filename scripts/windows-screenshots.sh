#!/usr/bin/env bash
# docs/images/windows-*-welcome.png: the Windows package, unpacked into an
# empty folder, started under Wine in Xvfb in each look; also checks that
# quiverleaf-cli.exe of the package reads a fixture skin there.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Quiverleaf VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip=build/windows/Quiverleaf-$version-win64.zip
[ -f "$zip" ] || make windows
wine=${WINE:-$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)}
# A Wine of its own: a Wine already running for the tests would show the windows on its own X display.
export WINEPREFIX=${QL_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quiverleaf/wine-shots}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Nothing of the build's Qt on the way: the package must bring its own.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
# A Russian Windows user, as the program's source language shows.
LOCPATH=$(bash scripts/windows-locale.sh)
export LOCPATH LC_ALL=ru_RU.UTF-8

if [ -z "${QL_SHOTS_INNER:-}" ]; then
  export QL_SHOTS_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
unzip -q "$zip" -d "$place"
prog=$place/Quiverleaf-$version-win64

"$wine" "$prog/quiverleaf-cli.exe" check "Z:$PWD/tests/fixtures/Freize.msf" | tr -d '\r' >"$place/check.txt" || true
diff -u tests/fixtures/Freize.check "$place/check.txt"
echo "quiverleaf-cli.exe check: the same as on Linux"

mkdir -p docs/images
for look in "Standart QVL" "Office 2007"; do
  printf '[Main]\r\nGraphic Editor=MSPAINT\r\nWork Dir=\r\nSkin name=%s\r\nShow P.D.=1\r\nRender Groups Icons=0\r\nRender Selected Object Icons=0\r\n' \
    "$look" >"$prog/Settings.ops"
  "$wine" "$prog/quiverleaf.exe" &
  pid=$!
  win=$(timeout 120 xdotool search --sync --onlyvisible --name '^Quiverleaf$' | head -1)
  sleep 3
  name=standard
  [ "$look" = "Office 2007" ] && name=office
  import -window "$win" "docs/images/windows-$name-main-welcome.png"
  python3 tests/e2e/xclose.py "$win" || true
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -d "$prog/WorkDir" ] || { echo "WorkDir was not made beside the program" >&2; exit 1; }
  echo "docs/images/windows-$name-main-welcome.png"
done
