#!/bin/bash
# The installed tree: the editor and the converter beside it, a valid desktop entry and the icon.
set -eu
BUILD=$1
DEST=$(mktemp -d)
trap 'rm -rf "$DEST"' EXIT
cmake --install "$BUILD" --prefix "$DEST/usr" >/dev/null
test -x "$DEST/usr/bin/kalvo" || { echo "FAIL: program not installed"; exit 1; }
test -x "$DEST/usr/bin/kalvomig" || { echo "FAIL: converter not installed beside the program"; exit 1; }
desktop-file-validate "$DEST/usr/share/applications/kalvo.desktop"
test -s "$DEST/usr/share/icons/hicolor/64x64/apps/kalvo.png" || { echo "FAIL: icon not installed"; exit 1; }
grep -q "<svg" "$DEST/usr/share/icons/hicolor/scalable/apps/kalvo.svg" || { echo "FAIL: scalable icon not installed"; exit 1; }
echo "1 passed, 0 failed"
