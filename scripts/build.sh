#!/usr/bin/env bash
# Configures and builds into build/ (Ninja). Arguments name the targets to build; without
# any, everything is built (the program, vorlix-cli, the tests and the benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
