#!/usr/bin/env bash
# Fails when a text of the program is missing from translations/quiverleaf_en.ts
# or left untranslated there: lupdate is run over the sources into a copy of the
# file, and every message it holds must have a finished translation.
set -euo pipefail
root=${1:?usage: check_translations.sh <source root>}
lupdate=${LUPDATE:-}
for candidate in "$lupdate" /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then lupdate=$candidate; break; fi
done
[ -x "$lupdate" ] || { echo "lupdate not found (Debian package qt6-l10n-tools)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/translations/quiverleaf_en.ts" "$work/check.ts"
dirs=()
for d in app cli designer document graphic_dialog model platform render skinfile; do dirs+=("$root/$d"); done
"$lupdate" -silent -I "$root" -locations none -no-obsolete -source-language ru_RU -target-language en \
  "${dirs[@]}" -ts "$work/check.ts"

python3 - "$work/check.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
bad = []
total = 0
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        total += 1
        source = message.findtext('source') or ''
        tr = message.find('translation')
        numerus = message.get('numerus') == 'yes'
        text = ''.join(t.text or '' for t in tr.iter('numerusform')) if numerus else (tr.text or '')
        if tr.get('type') == 'unfinished' or not text.strip():
            bad.append(f'{name}: {source!r}')
if bad:
    print(f'{len(bad)} of {total} texts have no English translation in translations/quiverleaf_en.ts:')
    print('\n'.join(bad))
    sys.exit(1)
if total == 0:
    print('no texts found: lupdate read nothing')
    sys.exit(1)
print(f'{total} texts, every one translated')
PY
