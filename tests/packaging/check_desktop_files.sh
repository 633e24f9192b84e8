#!/usr/bin/env bash
# The desktop entry and the AppStream data pass their validators, and every text the desktop
# shows (the entry's names, comment and keywords, the file type's comment, the AppStream texts)
# is there in each language the game is translated into.
set -euo pipefail
dir="$1/assets/desktop"
desktop-file-validate "$dir/sudoku-tessaro.desktop"
appstreamcli validate --no-net "$dir/org.example.SudokuTessaro.metainfo.xml"
xmllint --noout "$dir/sudoku-tessaro-mime.xml" 2>/dev/null || python3 -c "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])" "$dir/sudoku-tessaro-mime.xml"
python3 - "$dir" "$1"/translations/*.ts <<'PY'
import configparser, os, re, sys, xml.etree.ElementTree as ET
folder, ts_files = sys.argv[1], sys.argv[2:]
languages = [re.sub(r'^sudoku-tessaro_(.*)\.ts$', r'\1', os.path.basename(f)) for f in ts_files]
lang = '{http://www.w3.org/XML/1998/namespace}lang'
missing = []
entry = configparser.RawConfigParser(interpolation=None, delimiters=('=',))
entry.optionxform = str
entry.read(os.path.join(folder, 'sudoku-tessaro.desktop'), encoding='utf-8')
keys = entry['Desktop Entry']
for key in ('Name', 'GenericName', 'Comment', 'Keywords'):
    missing += [f'desktop entry {key}[{l}]' for l in languages if f'{key}[{l}]' not in keys]
mime = ET.parse(os.path.join(folder, 'sudoku-tessaro-mime.xml')).getroot()
for kind in mime:
    given = {c.get(lang) for c in kind if c.tag.endswith('comment')}
    missing += [f'file type comment in {l}' for l in languages if l not in given]
# AppStream: beside each English text, one of the same kind in each language.
for parent in ET.parse(os.path.join(folder, 'org.example.SudokuTessaro.metainfo.xml')).getroot().iter():
    for tag in ('summary', 'p', 'li', 'caption'):
        texts = [c for c in parent if c.tag == tag]
        english = sum(1 for c in texts if c.get(lang) is None)
        for l in languages:
            if sum(1 for c in texts if c.get(lang) == l) != english:
                missing.append(f'AppStream <{tag}> in <{parent.tag}> in {l}')
for m in missing:
    print('not translated:', m)
sys.exit(1 if missing else 0)
PY
echo "desktop files valid"
