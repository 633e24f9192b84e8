#!/usr/bin/env bash
# The desktop entry and the AppStream data pass their validators.
set -euo pipefail
dir="$1/assets/desktop"
desktop-file-validate "$dir/sudoku-tessaro.desktop"
appstreamcli validate --no-net "$dir/org.example.SudokuTessaro.metainfo.xml"
xmllint --noout "$dir/sudoku-tessaro-mime.xml" 2>/dev/null || python3 -c "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])" "$dir/sudoku-tessaro-mime.xml"
echo "desktop files valid"
