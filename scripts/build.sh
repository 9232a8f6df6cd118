#!/bin/bash
# Configures once and builds incrementally; sourced by run.sh and test.sh.
# CI builds with warnings as errors. KALVO_SANITIZE=ON builds with the sanitizers,
# by default in build-san.
KALVO_SANITIZE="${KALVO_SANITIZE:-OFF}"
if [ "$KALVO_SANITIZE" = ON ]; then
  KALVO_BUILD_DIR="${KALVO_BUILD_DIR:-$PWD/build-san}"
else
  KALVO_BUILD_DIR="${KALVO_BUILD_DIR:-$PWD/build}"
fi
if [ ! -f "$KALVO_BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$KALVO_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVO_SANITIZE="$KALVO_SANITIZE" \
    ${CI:+-DKALVO_WERROR=ON}
fi
cmake --build "$KALVO_BUILD_DIR" -j"$(nproc)"
