#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what it holds.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
dpkg -x "$deb" "$work/root"
for f in usr/bin/sudoku-tessaro \
         usr/share/sudoku-tessaro/title.avi \
         usr/share/applications/sudoku-tessaro.desktop \
         usr/share/icons/hicolor/scalable/apps/sudoku-tessaro.svg \
         usr/share/mime/packages/sudoku-tessaro.xml \
         usr/share/metainfo/org.example.SudokuTessaro.metainfo.xml; do
  [ -e "$work/root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libvpx7 libc6; do
  grep -q "$lib" <<<"$depends" || { echo "dependency on $lib not computed"; exit 1; }
done
"$work/root/usr/bin/sudoku-tessaro" --version | grep -q "Sudoku Tessaro" || { echo "installed binary does not run"; exit 1; }
echo "package ok: $(basename "$deb")"
