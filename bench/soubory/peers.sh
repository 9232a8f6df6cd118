#!/bin/sh
# Times opening the same 50 MB Czech file in the peer editors that are installed
# (none is installed here), each under its own Xvfb, until its window is mapped
# and idle. With KALVO=path/to/kalvo, the editor itself is timed the same way.
#   bench/soubory/peers.sh BUILD_DIR [FILE]
set -eu
build=${1:?usage: peers.sh BUILD_DIR [FILE]}
bench="$build/bench/soubory/bench_soubory"
file=${2:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [ -z "$file" ]; then
    file="$tmp/bench50.txt"
    "$bench" --vytvor "$file" 50 0
fi
for editor in geany featherpad kate gedit ${KALVO:+"$KALVO"}; do
    if ! command -v "$editor" >/dev/null 2>&1; then
        echo "$editor: not installed"
        continue
    fi
    for run in 1 2 3; do
        "$bench" --otevri "$file" "$editor" || true
    done
done
