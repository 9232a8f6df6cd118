#!/bin/bash
# Kalvo side by side with the peer editors, printed as one Markdown table:
#   bash bench/soubory/peers.sh [BUILD_DIR]         # BUILD_DIR defaults to build
# Installs what is missing (the test group and KALVO_PEER_PACKAGES of
# scripts/deps.sh: Geany, KWrite, FeatherPad). KALVO=path picks the editor (default
# BUILD_DIR/kalvo/kalvo), PEERS="geany kwrite" narrows the peers, KLAVESY=N sets the
# keys typed per run (20). Per-run lines go to stderr; a whole table takes minutes.
#
# Every cell: 3 interleaved runs (all programs in turn, then again), medians, after
# one uncounted start of each program. Each run is bench_soubory --otevri: its own
# Xvfb, home, XDG folders and session bus; time from launch until the window with
# the file's name is mapped and the program is idle. The text is Czech in
# Windows-1250 with CR LF, and each peer is told so: KWrite with --encoding, Geany
# with a fixed open encoding in its geany.conf, FeatherPad with a Czech locale
# (it picks the legacy code page from the locale). Long lines: Kalvo wraps
# (--zalomeni); the peers keep their defaults: Geany does not wrap, KWrite and
# FeatherPad wrap; one more row has the lines not wrapped, for Kalvo and Geany
# (both defaults). KWrite splits lines over 10 000 characters and opens such a
# file read-only, so its limit is raised for the table; one more row times it at
# the default. Typing: bench_klavesa sizes the window to 1200 x 800, presses
# Ctrl+End and times each key until the window changes; median / 90th percentile /
# worst over the keys of all 3 runs. Idle CPU: CPU time used in the 3 s after the
# program became idle. Floor rows: the same machine's own work on the same files in
# the same run (bench_soubory --podlaha, and sed on the 50 MB file, medians of 3).
set -euo pipefail
build=$(realpath "${1:-build}")
KALVO=$(realpath "${KALVO:-$build/kalvo/kalvo}")
KLAVESY=${KLAVESY:-20}
cd "$(dirname "$0")/../.."
. scripts/deps.sh
kalvo_install_missing "${KALVO_TEST_PACKAGES[@]}" "${KALVO_PEER_PACKAGES[@]}" >&2
bench="$build/bench/soubory/bench_soubory"
for f in "$bench" "$build/bench/klavesa/bench_klavesa" "$KALVO"; do
    [ -x "$f" ] || { echo "peers.sh: $f is not built" >&2; exit 2; }
done

programy=(kalvo)
for p in ${PEERS:-geany kwrite featherpad}; do
    if command -v "$p" >/dev/null; then programy+=("$p"); else echo "$p: not installed" >&2; fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
vysl="$tmp/vysledky"
mkdir "$vysl"
geany_conf=$(printf '[geany]\npref_editor_default_open_encoding=WINDOWS-1250\n')
kwrite_conf=$(printf '[KTextEditor Document]\nLine Length Limit=1000000\n')

# One run of program $1 for row $2 on file $3 (- for none); its lines go to $vysl/$2.$1.
spust() {
    local prog=$1 radek=$2 soubor=$3 volby=() prikaz=()
    case $radek in
        prazdne) volby+=(--klid 3) ;;
        50 | dlouhe | nezalomene) volby+=(--klid 3 --klavesy "$KLAVESY") ;;
    esac
    case $prog in
        kalvo) prikaz=("$KALVO"); [ "$radek" = dlouhe ] && volby+=(--zalomeni) ;;
        geany) volby+=(--soubor config/geany/geany.conf "$geany_conf"); prikaz=(geany -i) ;;
        kwrite) [ "$radek" = limit ] || volby+=(--soubor config/kwriterc "$kwrite_conf")
                prikaz=(kwrite --encoding windows-1250) ;;
        featherpad) volby+=(--prostredi LANG=cs_CZ.UTF-8); prikaz=(featherpad -s) ;;
    esac
    "$bench" --otevri "${volby[@]}" "$soubor" "${prikaz[@]}" | tee -a "$vysl/$radek.$prog" >&2 || true
}

# Row $1 on file $2 for the programs that follow, 3 runs in turn.
radek() {
    local r=$1 soubor=$2 beh p
    shift 2
    for beh in 1 2 3; do
        for p in "$@"; do spust "$p" "$r" "$soubor"; done
    done
}

echo "creating the test files" >&2
for mb in 10 50 200; do "$bench" --vytvor "$tmp/text$mb.txt" "$mb" 0; done
"$bench" --vytvor "$tmp/radky.txt" 10 0 102400
# End on a whole 100 KB line, so that Ctrl+End lands at the end of one.
konec=$(LC_ALL=C grep -boa $'\r' "$tmp/radky.txt" | tail -n 1 | cut -d: -f1)
truncate -s "$konec" "$tmp/radky.txt"

for p in "${programy[@]}"; do spust "$p" zahrati -; done
radek prazdne - "${programy[@]}"
radek 10 "$tmp/text10.txt" "${programy[@]}"
radek 50 "$tmp/text50.txt" "${programy[@]}"
# FeatherPad opens no file over 100 MiB: it says so and waits in an empty window.
bez_fp=()
for p in "${programy[@]}"; do [ "$p" = featherpad ] || bez_fp+=("$p"); done
radek 200 "$tmp/text200.txt" "${bez_fp[@]}"
radek dlouhe "$tmp/radky.txt" "${programy[@]}"
# The same lines not wrapped, as most long-line files are read: Kalvo's default and Geany's.
nezal=()
for p in "${programy[@]}"; do case $p in kalvo | geany) nezal+=("$p") ;; esac; done
radek nezalomene "$tmp/radky.txt" "${nezal[@]}"
[[ " ${programy[*]} " == *" kwrite "* ]] && radek limit "$tmp/radky.txt" kwrite

median() {
    LC_ALL=C sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else if (NR) print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}
# The median over the runs in file $1 of the number that sed pattern $2 picks.
hodnota() {
    local soubor=$1 vzor=$2
    [ -f "$soubor" ] || return 0
    sed -n "s/.*$vzor.*/\\1/p" "$soubor" | median
}
# How many runs in file $1 did not finish.
chyby() {
    local n
    n=$(grep -c -E 'NOT FOUND|NOT IDLE|cannot|no change after any key' "$1" 2>/dev/null || true)
    [ "${n:-0}" -gt 0 ] && printf ' (%s failed)' "$n"
    return 0
}
# Numbers are formatted by awk: the shell's printf would read them in the locale.
format() { [ -n "$2" ] && awk -v v="$2" -v w="${3:-}" "BEGIN { printf \"$1\", v, w }"; return 0; }
# One cell: row $1, program $2, kind $3.
bunka() {
    local f="$vysl/$1.$2"
    [ "$1.$2" = 200.featherpad ] && { printf 'does not open over 100 MiB'; return; }
    [ -f "$f" ] || { printf '—'; return; }
    case $3 in
        cas) format '%.2f s' "$(hodnota "$f" 'idle at \([0-9.]*\) s')" ;;
        pamet) format '%.2f s, %d MiB' "$(hodnota "$f" 'idle at \([0-9.]*\) s')" "$(hodnota "$f" 'peak RSS \([0-9]*\) MiB')" ;;
        cpu) format '%.0f ms' "$(hodnota "$f" 'idle CPU \([0-9.]*\) ms')" ;;
        klavesy) sed -n 's/.*; ms: //p' "$f" | tr ' ' '\n' | sed '/^$/d' | LC_ALL=C sort -g | awk '
                     { a[NR] = $1 }
                     END { if (!NR) exit
                           m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
                           p = int(0.9 * NR); if (p < 0.9 * NR) p++
                           printf "%.1f / %.1f / %.0f ms", m, a[p], a[NR] }'
                 local beze; beze=$(sed -n 's/.*without a change within 10 s: //p' "$f" | awk '{ s += $1 } END { print s + 0 }')
                 [ "$beze" -gt 0 ] && printf ', %s keys no change' "$beze" ;;
    esac
    chyby "$f"
}

verze() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null | sed 's/^[0-9]*://; s/-[^-]*$//'; }
jmeno() {
    case $1 in
        kalvo) printf 'Kalvo %s' "$(git rev-parse --short HEAD 2>/dev/null || true)" ;;
        geany) printf 'Geany %s' "$(verze geany)" ;;
        kwrite) printf 'KWrite %s' "$(verze kwrite)" ;;
        featherpad) printf 'FeatherPad %s' "$(verze featherpad)" ;;
    esac
}

# The machine's floor for the same work, measured now: what no editor can beat.
echo "measuring the floor" >&2
podlaha=$("$bench" --podlaha "$tmp/text200.txt")
echo "$podlaha" >&2
podlaha_dekodovani=$(sed -n 's/.*decode \([0-9.]*\) s.*/\1/p' <<<"$podlaha")
podlaha_zapisu=$(sed -n 's/.*fsync \([0-9.]*\) s.*/\1/p' <<<"$podlaha")
sed_casy=()
for beh in 1 2 3; do
    zacatek=$(date +%s.%N)
    LC_ALL=C sed 's/mostem/MOSTEM/g' "$tmp/text50.txt" >"$tmp/sed.txt"
    sed_casy+=("$(awk -v a="$zacatek" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')")
done
rm -f "$tmp/sed.txt"
podlaha_sed=$(printf '%s\n' "${sed_casy[@]}" | median)

echo
printf '| case |'; for p in "${programy[@]}"; do printf ' %s |' "$(jmeno "$p")"; done; echo
printf '| --- |'; for p in "${programy[@]}"; do printf ' --- |'; done; echo
tabulka_radek() {   # caption row kind
    printf '| %s |' "$1"
    for p in "${programy[@]}"; do printf ' %s |' "$(bunka "$2" "$p" "$3")"; done
    echo
}
tabulka_radek 'start, empty window' prazdne cas
tabulka_radek '10 MB' 10 cas
tabulka_radek '50 MB' 50 cas
tabulka_radek '200 MB, peak RSS' 200 pamet
tabulka_radek '10 MB in 100 lines of 100 KB (Kalvo, KWrite, FeatherPad wrap; Geany does not)' dlouhe cas
[ -f "$vysl/limit.kwrite" ] && tabulka_radek '… KWrite at its default 10 000-char line limit (lines split, read-only)' limit cas
tabulka_radek 'typing at the end of the 50 MB file, per key: median / p90 / worst' 50 klavesy
tabulka_radek 'typing at the end of a 100 KB line, per key: median / p90 / worst' dlouhe klavesy
tabulka_radek 'the same lines not wrapped (Kalvo, Geany)' nezalomene cas
tabulka_radek 'typing at the end of a 100 KB line not wrapped (every key scrolling sideways counted), per key' nezalomene klavesy
# A floor row: the value under the first program, nothing under the others.
podlaha_radek() {   # caption value
    printf '| %s |' "$1"
    printf ' %s |' "$(format '%.2f s' "$2")"
    for p in "${programy[@]:1}"; do printf ' |'; done
    echo
}
podlaha_radek 'floor: read + one-thread table decode of the 200 MB file' "$podlaha_dekodovani"
podlaha_radek 'floor: write + fsync of the 200 MB file' "$podlaha_zapisu"
podlaha_radek 'floor: sed s/mostem/MOSTEM/g over the 50 MB file (358 426 lines of 620 734 hold it)' "$podlaha_sed"
tabulka_radek 'CPU in 3 s idle, empty window' prazdne cpu
tabulka_radek 'CPU in 3 s idle after the 50 MB file' 50 cpu
tabulka_radek 'CPU in 3 s idle after the long lines' dlouhe cpu
tabulka_radek 'CPU in 3 s idle after the long lines not wrapped' nezalomene cpu
echo
echo "Launch until the window is mapped and the program idle; 3 interleaved runs, medians; $(nproc) cores," \
     "$(free -g | awk '/^Mem:/ { print $2 }') GiB. Windows-1250 Czech text, CR LF: KWrite --encoding windows-1250," \
     "Geany a fixed open encoding, FeatherPad LANG=cs_CZ.UTF-8; KWrite's line length limit raised to 1 000 000." \
     "Typing: ${KLAVESY} keys per run after Ctrl+End in a 1200 x 800 window, key sent until the window changes."
