#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the binary, a valid menu entry, the skin file type it opens and the icons
# of the hicolor theme.
# Usage: check_install.sh <build folder>
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/quiverleaf" ] || fail "no bin/quiverleaf"
[ -x "$prefix/bin/quiverleaf-cli" ] || fail "no bin/quiverleaf-cli"
"$prefix/bin/quiverleaf-cli" check --help | grep -q 'quiverleaf-cli check' || fail "quiverleaf-cli does not run"
desktop="$prefix/share/applications/quiverleaf.desktop"
[ -f "$desktop" ] || fail "no menu entry"
desktop-file-validate "$desktop" || fail "menu entry does not validate"
grep -q '^Categories=Graphics;' "$desktop" || fail "menu entry not in Graphics"
grep -q '^Comment\[ru\]=' "$desktop" || fail "no Russian comment"
grep -q '^Exec=quiverleaf %f$' "$desktop" || fail "menu entry does not pass the file it opens"
grep -q '^MimeType=application/x-miranda-skin;$' "$desktop" || fail "menu entry declares no skin file type"
mime="$prefix/share/mime/packages/quiverleaf.xml"
[ -f "$mime" ] || fail "no skin file type"
# The file manager reads the type from the database built out of the packages.
update-mime-database "$prefix/share/mime" || fail "skin file type does not build"
grep -qx 'application/x-miranda-skin' "$prefix/share/mime/types" || fail "skin file type not in the database"
grep -q '^[0-9]*:application/x-miranda-skin:\*\.msf$' "$prefix/share/mime/globs2" || fail "*.msf is not a skin file"
for icon in scalable/apps/quiverleaf.svg 48x48/apps/quiverleaf.png 256x256/apps/quiverleaf.png; do
  [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done
echo "install: binaries, menu entry, skin file type and icons in place"
