#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The portfolio benchmarks (tools/bench_python.py): the library and
# orvane_bench built as tools/bench.sh builds them, then the table of figures.
# Usage: tools/bench-python.sh [--quick]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_TESTS=OFF -DORVANE_GUI=OFF \
  -DORVANE_BENCH=ON >/dev/null
cmake --build build-bench --target orvane_bench orvane_engine -j"$(nproc)"
export ORVANE_LIBRARY=$PWD/build-bench/engine/liborvane_engine.so PYTHONPATH=$PWD/python
exec /usr/bin/python3 tools/bench_python.py --bench build-bench/bench/orvane_bench "$@"
