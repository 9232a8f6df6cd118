#!/bin/bash
# Installs what is missing, builds and starts the editor with the given files.
set -e
cd "$(dirname "$0")"
. scripts/deps.sh
kalvo_install_missing "${KALVO_BUILD_PACKAGES[@]}"
. scripts/build.sh
exec "$KALVO_BUILD_DIR/kalvo/kalvo" "$@"
