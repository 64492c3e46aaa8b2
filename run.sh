#!/usr/bin/env bash
# Sets up what is missing, builds the application and starts it.
# Extra arguments go to the application (for example --idiom pad).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVOR_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target zelvor
exec build/release/app/zelvor "$@"
