#!/usr/bin/env bash
# Builds the decoding pipeline's test with ThreadSanitizer (in build-tsan) and runs it. Qt is
# not built for ThreadSanitizer, and its own worker threads (image conversion, parallel fills)
# synchronise where the sanitizer cannot see it, so the test keeps to what our threads do: the
# pool, the ordered decoding and the decoders, in decode_pipeline_tests, which links nothing
# else (no store, no painting, no widgets).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-6}
cmake -S "$top" -B "$top/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIX_TSAN=ON >/dev/null
ninja -C "$top/build-tsan" -j "$jobs" decode_pipeline_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
"$top/build-tsan/picture/tests/decode_pipeline_tests"
echo "ThreadSanitizer: no data race reported"
