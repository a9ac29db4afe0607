#!/usr/bin/env bash
# Builds the library, the tool and the tests, then runs the whole suite twice:
# once in the ordinary build and once under AddressSanitizer and UndefinedBehaviorSanitizer;
# then runs every fuzz target over its corpus and for a few seconds more.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && TZ=Europe/Berlin ctest --output-on-failure -j "$jobs")
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DKDR_SANITIZE=ON
cmake --build build-san -j "$jobs"
(cd build-san && TZ=UTC ctest --output-on-failure -j "$jobs")
scripts/fuzz.sh 15
