#!/usr/bin/env bash
# Configures and builds build-asan/: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# the tests and the libFuzzer targets, without benchmarks. Arguments are the targets to build;
# without any, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DVORLIX_SANITIZE=ON -DVORLIX_BUILD_FUZZ=ON -DVORLIX_BUILD_BENCH=OFF >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build-asan --target "$@"
else
  cmake --build build-asan
fi
