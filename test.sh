#!/bin/bash
# Installs what is missing, builds and runs the whole test suite.
# Tests that need an X server start their own Xvfb.
set -e
cd "$(dirname "$0")"
. scripts/deps.sh
kalvo_install_missing "${KALVO_BUILD_PACKAGES[@]}" "${KALVO_TEST_PACKAGES[@]}"
. scripts/build.sh
cd "$KALVO_BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" "$@"
