#!/usr/bin/env bash
# Times photo_export on a large compressed photo list (32 photos of 2 MiB random bytes,
# 64 MiB of image bytes) against base64 -w0 over the same image bytes, and compares
# the tool's peak memory with the image bytes. Not part of the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "$(nproc)" --target photo_export make_photos_file >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=32
bytes=$((2 * 1024 * 1024))
build-bench/tests/make_photos_file "$work/2019-09-10-12-34-56-789.vehiclephotos" "$count" "$bytes" random "$work/images"
image_bytes=$((count * bytes))

# Best of three runs: elapsed seconds and peak resident kilobytes.
measure() {
  local best_s="" best_kb=""
  for _ in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null
    read -r s kb <"$work/time"
    if [ -z "$best_s" ] || awk "BEGIN{exit !($s < $best_s)}"; then best_s=$s; fi
    if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
  done
  echo "$best_s $best_kb"
}

read -r tool_s tool_kb < <(measure build-bench/photo_export "$work/2019-09-10-12-34-56-789.vehiclephotos")
read -r b64_s b64_kb < <(measure base64 -w0 "$work/images")
awk -v ts="$tool_s" -v tk="$tool_kb" -v bs="$b64_s" -v bk="$b64_kb" -v ib="$image_bytes" 'BEGIN {
  printf "image bytes:        %.1f MiB\n", ib / 1048576
  printf "photo_export:       %.2f s, peak %.1f MiB\n", ts, tk / 1024
  printf "base64 -w0:         %.2f s, peak %.1f MiB\n", bs, bk / 1024
  printf "time ratio:         %.2f (limit 2)\n", (bs > 0 ? ts / bs : 0)
  printf "memory / images:    %.2f (limit 3)\n", tk * 1024 / ib
}'
