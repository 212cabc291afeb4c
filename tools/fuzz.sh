#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each one for
# SECONDS (default 60) on a copy of its seed corpus, all at once. Prints the
# executions per target; exits non-zero when any target finds a failure.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]   (TARGET: fuzz_parse_date, ...)
# ORVANE_FUZZ_SEED=N makes the runs repeatable (CI uses it).
# Findings are kept in build-fuzz/fuzz-runs/<target>/ (crash-*, timeout-*).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
case "$seconds" in '' | *[!0-9]*) echo "usage: $0 [SECONDS] [TARGET...]" >&2; exit 2 ;; esac

bash tools/deps.sh fuzz
dir=build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -DORVANE_FUZZ=ON -DORVANE_GUI=ON \
  -DORVANE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^ORVANE_FUZZ_TARGETS:INTERNAL=//p' "$dir/CMakeCache.txt" | tr ';' '\n')
fi
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

runs="$dir/fuzz-runs"
pids=()
for t in "${targets[@]}"; do
  work="$runs/$t"
  mkdir -p "$work/corpus" "$work/findings"
  # The committed seeds are copied in, never written to; what the run adds
  # stays in the build directory for the next run.
  [ -d "fuzz/corpus/$t" ] && cp -n "fuzz/corpus/$t"/* "$work/corpus/" 2>/dev/null || true
  # -timeout: one input that takes longer is a hang. The window's inputs are
  # whole sessions; its leaks are looked for once at exit, not after every
  # input (Qt's caches make that check cost more than the run itself).
  flags=(-timeout=2)
  [ "$t" = fuzz_window ] && flags=(-timeout=10 -detect_leaks=0)
  # ORVANE_FUZZ_SEED fixes the mutation sequence, so that a run is repeatable.
  [ -n "${ORVANE_FUZZ_SEED:-}" ] && flags+=(-seed="$ORVANE_FUZZ_SEED")
  "$dir/fuzz/$t" -max_total_time="$seconds" "${flags[@]}" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" \
    >"$work/log" 2>&1 &
  pids+=($!)
done

failed=0
printf '%-24s %14s  %s\n' target executions result
for k in "${!targets[@]}"; do
  t=${targets[$k]}
  rc=0
  wait "${pids[$k]}" || rc=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$t/log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    printf '%-24s %14s  %s\n' "$t" "${execs:-?}" ok
  else
    failed=1
    printf '%-24s %14s  %s\n' "$t" "${execs:-?}" "FAILED (exit $rc), see $runs/$t/log"
    grep -m3 -E 'check failed|runtime error|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)' \
      "$runs/$t/log" | sed 's/^/    /' || true
    ls "$runs/$t/findings" | sed 's/^/    finding: /' || true
  fi
done
exit "$failed"
