#!/usr/bin/env bash
# Builds and starts the calculator; its arguments go to the program (--database PATH).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_TESTS=OFF >/dev/null
cmake --build build --target orvane -j"$(nproc)"
exec ./build/shell/orvane "$@"
