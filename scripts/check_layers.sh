#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. From the bottom: the engine and
# the circuit formulas, the platform, the shared screen pieces, the screens, the scene builders
# and other resources, the application's entry point.
set -euo pipefail
cd "$(dirname "$0")/.."

level() {
    case "$1" in
        engine | circuits) echo 0 ;;
        platform) echo 1 ;;
        ui) echo 2 ;;
        shell | decoders | calculators | semiconductors | mcu | reference) echo 3 ;;
        resources) echo 4 ;;
        app) echo 5 ;;
        *) echo "" ;;
    esac
}

status=0
while IFS= read -r file; do
    own=$(level "${file%%/*}")
    [ -n "$own" ] || continue
    while IFS=: read -r line target; do
        used=$(level "${target%%/*}")
        if [ -n "$used" ] && [ "$used" -gt "$own" ]; then
            echo "$file:$line includes \"$target\", a folder above its own" >&2
            status=1
        fi
    done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
done < <(git ls-files '*.cpp' '*.h')
exit $status
