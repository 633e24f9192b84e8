#!/usr/bin/env bash
# Every shipped translation is complete: lrelease finds no unfinished or untranslated message,
# every language has as many messages as the others, and each translation (each plural form of
# a count) keeps exactly the placeholders (%1 .. %9, %n) of its English text. Given lupdate and
# the list of the game's sources (and the build's lupdate options), the check runs on copies brought up to date
# with the code first, so that a text added to the code and not yet to the translations
# counts as unfinished.
# Usage: check_translations.sh SOURCE_DIR [LRELEASE [LUPDATE SOURCES_LST [OPTION...]]]
set -euo pipefail
dir="$1/translations"
lrelease="${2:-/usr/lib/qt6/bin/lrelease}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [[ $# -ge 4 ]]; then
  cp "$dir"/*.ts "$tmp/"
  dir=$tmp
  "$3" -silent "${@:5}" "@$4" -ts "$dir"/*.ts
fi
status=0
counts=()
for ts in "$dir"/*.ts; do
  out=$("$lrelease" "$ts" -qm "$tmp/x.qm")
  summary=$(grep -o 'Generated [0-9]* translation(s) ([0-9]* finished and [0-9]* unfinished)' <<<"$out" || true)
  if [[ -z $summary ]]; then
    echo "$(basename "$ts"): lrelease gave no summary:"; echo "$out"; status=1; continue
  fi
  read -r total finished unfinished < <(sed -E 's/Generated ([0-9]+) .*\(([0-9]+) finished and ([0-9]+) unfinished\)/\1 \2 \3/' <<<"$summary")
  ignored=$(sed -nE 's/.*Ignored ([0-9]+) untranslated.*/\1/p' <<<"$out")
  if (( unfinished != 0 )) || [[ -n $ignored ]]; then
    echo "$(basename "$ts"): $finished finished, $unfinished unfinished, ${ignored:-0} untranslated"; status=1
  fi
  counts+=("$(( finished + unfinished + ${ignored:-0} )) $(basename "$ts")")
done
if (( $(printf '%s\n' "${counts[@]}" | cut -d' ' -f1 | sort -u | wc -l) != 1 )); then
  echo "the languages do not have the same number of messages:"; printf '  %s\n' "${counts[@]}"; status=1
fi
python3 - "$dir"/*.ts <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
bad = 0
for path in sys.argv[1:]:
    for context in ET.parse(path).getroot().iter('context'):
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
                continue
            source = ''.join(message.find('source').itertext())
            # A count's every plural form keeps the placeholders, %n among them.
            forms = [''.join(f.itertext()) for f in translation.iter('numerusform')] or [''.join(translation.itertext())]
            for text in forms:
                if set(re.findall(r'%[1-9n]', source)) != set(re.findall(r'%[1-9n]', text)):
                    print(f'{path.rsplit("/", 1)[-1]}: {context.findtext("name")}: placeholders differ in {text!r}')
                    bad = 1
sys.exit(bad)
PY
(( status == 0 )) && echo "translations complete: ${counts[*]}"
exit $status
