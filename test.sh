#!/usr/bin/env bash
# Sets up what is missing, checks the code style and the layering, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test under CTest, then fuzzes the engine's text readers and every reader of outside data for a
# short, bounded time (about two minutes in all).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
scripts/check_format.sh
scripts/check_layers.sh
jobs=$(nproc)

# The timing programs are compiled here too (not run): they build on the same libraries.
cmake -S . -B build/tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVOR_SANITIZE=ON -DZELVOR_BENCH=ON >/dev/null
cmake --build build/tests -j "$jobs"
(cd build/tests && ctest --output-on-failure -j "$jobs" --timeout 300)

if [ -d tests/fuzz ]; then
  CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVOR_FUZZ=ON >/dev/null
  cmake --build build/fuzz -j "$jobs"
  (cd build/fuzz && ctest --output-on-failure)
fi
