#!/usr/bin/env bash
# Times photo_export on a large compressed photo list (32 photos of 2 MiB random bytes,
# 64 MiB of image bytes, like camera JPEGs, which zlib keeps in stored blocks) against
# base64 -w0 over the same image bytes, and compares the tool's peak memory with the
# image bytes. A second list of the same size whose images compress (Huffman-coded
# blocks) shows the inflate's own speed. The tool and base64 run alternately, PAIRS
# times (default 9); the figures are medians. Not part of the test suite.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "$(nproc)" --target photo_export make_photos_file >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=32
bytes=$((2 * 1024 * 1024))
pairs=${PAIRS:-9}
build-bench/tests/make_photos_file "$work/2019-09-10-12-34-56-789.vehiclephotos" "$count" "$bytes" random "$work/images"
build-bench/tests/make_photos_file "$work/2019-09-10-12-34-57-789.vehiclephotos" "$count" "$bytes" ramp "$work/images2"
image_bytes=$((count * bytes))

# One run: elapsed seconds and peak resident kilobytes.
run() {
  local start end
  start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$work/kb" "$@" >/dev/null
  end=$EPOCHREALTIME
  echo "$start $end $(cat "$work/kb")" | awk '{ printf "%.6f %d\n", $2 - $1, $3 }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Paired runs: each pair gives the tool's time over base64's, and the tool's peak.
: >"$work/pairs"
for _ in $(seq "$pairs"); do
  read -r ts tk < <(run build-bench/photo_export "$work/2019-09-10-12-34-56-789.vehiclephotos")
  read -r bs _ < <(run base64 -w0 "$work/images")
  read -r cs _ < <(run build-bench/photo_export "$work/2019-09-10-12-34-57-789.vehiclephotos")
  read -r ds _ < <(run base64 -w0 "$work/images2")
  echo "$ts $tk $bs $cs $ds" >>"$work/pairs"
done
median_of() { awk -v c="$1" '{ print $c }' "$work/pairs" | median; }
ratio_of() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/pairs" | median; }
awk -v n="$pairs" -v ts="$(median_of 1)" -v tk="$(median_of 2)" -v bs="$(median_of 3)" -v cs="$(median_of 4)" \
    -v ds="$(median_of 5)" -v r="$(ratio_of 1 3)" -v rc="$(ratio_of 4 5)" -v ib="$image_bytes" 'BEGIN {
  printf "image bytes:        %.1f MiB, medians of %d paired runs\n", ib / 1048576, n
  printf "                    incompressible images   compressible images\n"
  printf "photo_export:       %6.3f s                 %6.3f s\n", ts, cs
  printf "base64 -w0:         %6.3f s                 %6.3f s\n", bs, ds
  printf "time ratio:         %6.2f (limit 2.5)       %6.2f\n", r, rc
  printf "peak memory:        %.1f MiB\n", tk / 1024
  printf "memory / images:    %.2f (limit 2.1)\n", tk * 1024 / ib
}'
