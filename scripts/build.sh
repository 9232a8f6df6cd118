#!/bin/bash
# Configures once and builds incrementally; sourced by run.sh and test.sh.
# CI builds with warnings as errors.
KALVO_BUILD_DIR="${KALVO_BUILD_DIR:-$PWD/build}"
if [ ! -f "$KALVO_BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$KALVO_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CI:+-DKALVO_WERROR=ON}
fi
cmake --build "$KALVO_BUILD_DIR" -j"$(nproc)"
