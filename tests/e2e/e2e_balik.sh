#!/bin/bash
# The Debian package as a user gets it: its name, Depends and exact file list, the
# desktop entry, AppStream file and manual pages valid, and the installed editor,
# unpacked into a private root, keeping its data in ~/.config/kalvo.
BUILD=$1 VERSION=$2
command -v dpkg-deb >/dev/null || { echo "SKIP: dpkg-deb is missing"; exit 77; }
. "$(dirname "$0")/lib.sh"
e2e_start
OUT="$E2E_TMP/balik"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" >"$E2E_TMP/cpack.log" 2>&1 ||
  fail "cpack: $(tail -n 20 "$E2E_TMP/cpack.log")"
DEB="$OUT/kalvo_${VERSION}-1_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || fail "no $(basename "$DEB"): $(ls "$OUT")"

field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = kalvo ] || fail "package name $(field Package)"
[ "$(field Version)" = "$VERSION-1" ] || fail "version $(field Version)"
DEPENDS=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for d in hunspell-cs breeze-icon-theme libqt6svg6 xdg-utils libc6 libqt6widgets6 libqt6network6 \
         libqt6printsupport6 libqscintilla2-qt6-15 libenchant-2-2 libx11-6; do
  echo "$DEPENDS" | grep -qx "$d" || fail "Depends lacks $d: $(field Depends)"
done

# Every file, its owner and its mode; folders are only what the files need.
LIST=$(dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print $1, $2, $6}' | sort -k3)
WANT="-rwxr-xr-x root/root ./usr/bin/kalvo
-rwxr-xr-x root/root ./usr/bin/kalvomig
-rw-r--r-- root/root ./usr/share/applications/kalvo.desktop
-rw-r--r-- root/root ./usr/share/doc/kalvo/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/64x64/apps/kalvo.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/kalvo.svg
-rw-r--r-- root/root ./usr/share/man/man1/kalvo.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/kalvomig.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/cz.kalvo.Kalvo.metainfo.xml"
[ "$LIST" = "$WANT" ] || fail "file list differs:$(diff <(echo "$WANT") <(echo "$LIST"))"

ROOT="$E2E_TMP/root"
dpkg-deb -x "$DEB" "$ROOT"
U="$ROOT/usr/share"
file "$ROOT/usr/bin/kalvo" | grep -q ", stripped" || fail "the program is not stripped: $(file "$ROOT/usr/bin/kalvo")"
desktop-file-validate "$U/applications/kalvo.desktop" || fail "desktop entry"
META="$U/metainfo/cz.kalvo.Kalvo.metainfo.xml"
appstreamcli validate --no-net "$META" >"$E2E_TMP/as.log" 2>&1 || fail "AppStream: $(cat "$E2E_TMP/as.log")"
grep -q "<release version=\"$VERSION\"" "$META" || fail "the newest release in the AppStream file is not $VERSION"
grep -q '<launchable type="desktop-id">kalvo.desktop</launchable>' "$META" || fail "no launchable desktop entry"
MIME_DESKTOP=$(sed -n 's/^MimeType=//p' "$U/applications/kalvo.desktop" | tr ';' '\n' | sed '/^$/d' | sort)
MIME_META=$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' "$META" | sort)
[ -n "$MIME_META" ] && [ "$MIME_META" = "$MIME_DESKTOP" ] || fail "MIME types: desktop [$MIME_DESKTOP], AppStream [$MIME_META]"
for p in kalvo kalvomig; do
  page="$U/man/man1/$p.1.gz"
  zcat "$page" | grep -q "^\.TH ${p^^} 1 .*\"kalvo $VERSION\"" || fail "$p.1: no header with the version"
  zcat "$page" | grep -q "^$p \\\\- " || fail "$p.1: no name line"
  if command -v groff >/dev/null; then
    warn=$(zcat "$page" | groff -man -Tutf8 -K utf8 -ww -z 2>&1)
    [ -z "$warn" ] || fail "$p.1: $warn"
  fi
done
grep -q "^MIT License" "$U/doc/kalvo/copyright" || fail "no licence text"

# The installed programs answer without a display.
[ "$(env -u DISPLAY "$ROOT/usr/bin/kalvo" --version | head -n1)" = "kalvo $VERSION" ] || fail "installed kalvo --version"
[ "$(env -u DISPLAY "$ROOT/usr/bin/kalvomig" --version | head -n1)" = "kalvomig $VERSION" ] || fail "installed kalvomig --version"

# A user who cannot write the programs' folder; root can write every folder, so as root
# the editor runs as an unprivileged user.
chmod 555 "$ROOT/usr/bin"
H="$E2E_TMP/home-installed"
mkdir -p "$H" "$E2E_TMP/run-installed"
chmod 700 "$E2E_TMP/run-installed"
as() { env -u XDG_CONFIG_HOME HOME="$H" XDG_RUNTIME_DIR="$E2E_TMP/run-installed" "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "root needs setpriv to run the editor as a user"
  chmod 711 "$E2E_TMP"; chmod -R a+rX "$ROOT"
  chown 65534:65534 "$H" "$E2E_TMP/run-installed"
  as() { setpriv --reuid=65534 --regid=65534 --clear-groups \
           env -u XDG_CONFIG_HOME HOME="$H" XDG_RUNTIME_DIR="$E2E_TMP/run-installed" "$@"; }
fi
BEFORE=$(ls -A "$ROOT/usr/bin" | tr '\n' ' ')
as "$ROOT/usr/bin/kalvo" >"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!
WIN=$(wait_title '^Kalvo: new\.txt$') || fail "the installed editor shows no window: $(cat "$E2E_TMP/kalvo.log")"
sleep 0.5
xdotool windowfocus --sync "$WIN" 2>/dev/null
xdotool key alt+s; sleep 0.3; xdotool key Up Return
for _ in $(seq 100); do kill -0 "$E2E_KALVO" 2>/dev/null || break; sleep 0.1; done
kill -0 "$E2E_KALVO" 2>/dev/null && fail "the installed editor did not end after Konec"
E2E_KALVO=
grep -qi '^\[Okno\]' "$H/.config/kalvo/kalvo.ini" || fail "no settings in ~/.config/kalvo: $(ls -AR "$H")"
[ "$(ls -A "$ROOT/usr/bin" | tr '\n' ' ')" = "$BEFORE" ] || fail "written beside the programs: $(ls -A "$ROOT/usr/bin")"

# The converter works in the same folder: an old HTML texts file there is converted.
{ printf '\x00\x02H1'; head -c 28 /dev/zero; printf '\x03<H1'; head -c 252 /dev/zero
  printf '\x04</H1'; head -c 251 /dev/zero; } >"$H/.config/kalvo/kalvo_hu.dat"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$H/.config/kalvo/kalvo_hu.dat"
(cd / && as timeout 20 "$ROOT/usr/bin/kalvomig") || fail "the installed converter failed"
[ "$(stat -c %s "$H/.config/kalvo/kalvo_hu.dtn" 2>/dev/null)" = 20112 ] || fail "the converter did not write ~/.config/kalvo/kalvo_hu.dtn"
[ ! -e "$H/.config/kalvo/kalvo_hu.dat" ] || fail "the converted old file was kept"
echo "1 passed, 0 failed"
