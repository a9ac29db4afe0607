#!/usr/bin/env bash
# Builds the photo export tool and runs it on the example stored photo list.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target photo_export >/dev/null
build/photo_export examples/2019-09-10-12-34-56-789.vehiclephotos
