#!/usr/bin/env bash
# The real program in a real X server: start it as a user would, look at the
# window, close it, and check what it left on disk.
# Usage: run_e2e.sh <quiverleaf binary> <output folder for screenshots>
set -euo pipefail

binary=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

if [ -z "${QL_E2E_INNER:-}" ]; then
  export QL_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; exit 1; }

# A program folder of its own, so Settings.ops and WorkDir land in it.
prog=$(mktemp -d)
trap 'rm -rf "$prog"' EXIT
cp "$binary" "$prog/quiverleaf"

"$prog/quiverleaf" &
pid=$!

win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quiverleaf$' | head -1) \
  || fail "no window named Quiverleaf"
sleep 0.5
geometry=$(xdotool getwindowgeometry "$win")
echo "$geometry"
echo "$geometry" | grep -q 'Geometry: 840x558' || fail "window is not 840x558"
[ -d "$prog/WorkDir" ] || fail "WorkDir was not created"

import -window root "$out/startup.png"

python3 "$here/xclose.py" "$win"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the program did not end on close"; }
wait "$pid" || fail "the program ended with an error"

settings="$prog/Settings.ops"
[ -f "$settings" ] || fail "Settings.ops was not written"
keys=$(grep -a '=' "$settings" | sed 's/^\xEF\xBB\xBF//; s/=.*//' | tr '\n' '|')
expected='Graphic Editor|Work Dir|Skin name|Show P.D.|Render Groups Icons|Render Selected Object Icons|'
[ "$keys" = "$expected" ] || fail "Settings.ops keys: $keys"
editor=$(grep -a '^Graphic Editor=' "$settings" | sed 's/^Graphic Editor=//; s/\r$//')
case "$editor" in
  /*) ;;
  *) fail "Graphic Editor is not a full path: $editor" ;;
esac
echo "e2e: window, close and Settings.ops as expected"
