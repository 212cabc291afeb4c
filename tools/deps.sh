#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that the build needs, only when one is missing.
# Usage: tools/deps.sh [run|test|bench|fuzz]
set -euo pipefail
what=${1:-test}
# Qt Charts: Debian's qt6-charts-dev leaves out the OpenGL module it needs.
pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev fonts-liberation libsqlite3-dev)
# The orvane Python package and its command line, under Debian's python3.
python=(python3 python3-numpy python3-pandas python3-tqdm python3-dask python3-distributed)
case "$what" in
  run) ;;
  test) pkgs+=(libgtest-dev libgmock-dev libquantlib0-dev "${python[@]}" python3-pytest) ;;
  bench) pkgs+=(libbenchmark-dev libquantlib0-dev "${python[@]}" quantlib-python) ;;
  fuzz) pkgs+=(clang-14 libclang-rt-14-dev) ;;
  *) echo "usage: $0 [run|test|bench|fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
