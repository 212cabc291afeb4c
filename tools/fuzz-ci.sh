#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# CI's fuzz stage, the same on every rerun wherever it is checked out: builds the
# libFuzzer targets (clang, ASan, UBSan) into build-fuzz, replays every
# committed seed and every regression input (none may fail), then runs each
# target, all at once, for a fixed number of executions with a fixed seed
# from a fresh copy of its committed seeds. No clock decides anything: a
# faster machine runs the same inputs, only sooner. Prints per target the
# executions, the coverage and a fingerprint of the corpus the run built;
# exits non-zero when any input fails.
# Usage: tools/fuzz-ci.sh [TARGET...]
# Time-boxed, multi-worker campaigns are tools/fuzz.sh's.
set -euo pipefail
cd "$(dirname "$0")/.."

# Executions per target, about a minute each on the development machine (15
# cores, all eight at once). Changing a number changes what CI runs.
declare -A runs=(
  [fuzz_parse_date]=15000000
  [fuzz_read_number]=15000000
  [fuzz_prev_coupon_date]=28000000
  [fuzz_bond_calc]=2400000
  [fuzz_bill_calc]=25000000
  [fuzz_note_calc]=28000000
  [fuzz_security]=1000000
  [fuzz_market]=4000000
  [fuzz_window]=3900
)

bash tools/deps.sh fuzz
dir=build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -DORVANE_FUZZ=ON -DORVANE_GUI=ON \
  -DORVANE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^ORVANE_FUZZ_TARGETS:INTERNAL=//p' "$dir/CMakeCache.txt" | tr ';' '\n')
fi
for t in "${targets[@]}"; do
  [ -n "${runs[$t]:-}" ] || { echo "$0: no number of executions for $t" >&2; exit 2; }
done
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"

# What a run does must not depend on the machine or the checkout: each target
# runs in its own folder with relative paths, in a fixed environment, with
# address space randomisation off and Qt's hash seed fixed. The mutator takes
# no words from the comparisons it traces (-use_cmp=0): among them are
# pointers, whose values move with the length of the checkout's path (it is
# in the program's strings); the campaigns of tools/fuzz.sh keep them.
norand=(setarch "$(uname -m)" -R)
if ! "${norand[@]}" true 2>/dev/null; then
  echo "warning: cannot turn off address space randomisation here; runs may not repeat" >&2
  norand=()
fi
run_fixed() { # run_fixed TARGET ARGS...: in build-fuzz/fuzz-ci/TARGET
  local t=$1
  shift
  (cd "$dir/fuzz-ci/$t" && env -i PATH=/usr/bin:/bin HOME=/nonexistent LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "${norand[@]}" "../../fuzz/$t" "$@")
}
# -timeout: one input that runs five minutes is a hang on any machine (the
# slowest window session takes well under a second here). The window's leaks
# are looked for once at exit, not after every input (Qt's caches make that
# check cost more than the run). The memory limits act on what is allocated,
# not on how fast (a run peaks near 600 MB here); allocator purges and corpus
# reloads, which go by the clock, are off.
flags_for() {
  flags=(-timeout=300 -rss_limit_mb=4096 -malloc_limit_mb=2048 -use_cmp=0)
  [ "$1" = fuzz_window ] && flags+=(-detect_leaks=0)
  return 0
}

failed=0
echo "== replay: every committed seed and regression input"
for t in "${targets[@]}"; do
  work="$dir/fuzz-ci/$t"
  rm -rf "$work"
  mkdir -p "$work/seeds" "$work/regressions" "$work/corpus" "$work/findings"
  cp tools/lsan.supp "$work/"
  cp fuzz/corpus/"$t"/* "$work/seeds/"
  [ -d "fuzz/regressions/$t" ] && find "fuzz/regressions/$t" -maxdepth 1 -type f ! -name '.*' \
    -exec cp {} "$work/regressions/" \;
  mapfile -t inputs < <(cd "$work" && find seeds regressions -type f | LC_ALL=C sort)
  flags_for "$t"
  rc=0
  run_fixed "$t" "${flags[@]}" -artifact_prefix=findings/ "${inputs[@]}" >"$work/replay.log" 2>&1 || rc=$?
  if [ "$rc" -eq 0 ]; then
    printf '%-24s %4d inputs  ok\n' "$t" "${#inputs[@]}"
  else
    failed=1
    # libFuzzer names each input before it runs it: the last one named failed.
    last=$(sed -n 's/^Running: //p' "$work/replay.log" | tail -1)
    printf '%-24s %4d inputs  FAILED on %s (exit %d), see %s\n' "$t" "${#inputs[@]}" \
      "$last" "$rc" "$work/replay.log"
    grep -m3 -E 'check failed|runtime error|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)' \
      "$work/replay.log" | sed 's/^/    /' || true
  fi
done

echo "== fuzz: fixed executions from the committed seeds, -seed=1"
pids=()
for t in "${targets[@]}"; do
  work="$dir/fuzz-ci/$t"
  # The seeds are given by name, in name order: libFuzzer sorts them by size,
  # and from the same order it sorts them the same way, whatever order the
  # file system lists a folder in.
  (cd "$work" && find seeds -type f | LC_ALL=C sort | paste -sd, -) >"$work/seeds.list"
  flags_for "$t"
  run_fixed "$t" "${flags[@]}" -runs="${runs[$t]}" -seed=1 -reload=0 \
    -purge_allocator_interval=-1 -print_final_stats=1 -artifact_prefix=findings/ \
    -seed_inputs=@seeds.list corpus >"$work/fuzz.log" 2>&1 &
  pids+=($!)
done

printf '%-24s %10s %10s %6s %6s %7s %-12s %5s  %s\n' \
  target runs executions cov ft corpus fingerprint secs result
for k in "${!targets[@]}"; do
  t=${targets[$k]}
  work="$dir/fuzz-ci/$t"
  rc=0
  wait "${pids[$k]}" || rc=$?
  log="$work/fuzz.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
  # The units the run kept are named by their content: the same names, the
  # same run.
  units=$(find "$work/corpus" -type f | wc -l)
  print=$(cd "$work/corpus" && find . -type f | LC_ALL=C sort | sha1sum | cut -c1-12)
  if [ "$rc" -eq 0 ]; then
    result=ok
  else
    failed=1
    result="FAILED (exit $rc), see $log"
  fi
  printf '%-24s %10s %10s %6s %6s %7s %-12s %5s  %s\n' "$t" "${runs[$t]}" "${execs:-?}" \
    "${cov:-?}" "${ft:-?}" "$units" "$print" "${secs:-?}" "$result"
  if [ "$rc" -ne 0 ]; then
    grep -m3 -E 'check failed|runtime error|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)' \
      "$log" | sed 's/^/    /' || true
    ls "$work/findings" | sed "s|^|    finding: $work/findings/|" || true
  fi
done
exit "$failed"
