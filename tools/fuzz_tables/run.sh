#!/usr/bin/env bash
# Builds the tables fuzz target with clang (the game library instrumented for coverage, with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs it for a bounded time.
#   tools/fuzz_tables/run.sh [seconds]     (default 60; CI: tools/fuzz_tables/run.sh 60)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHINATA_SANITIZE=ON -DHINATA_WERROR=OFF -DHINATA_TESTS=OFF \
    -DHINATA_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" --target fuzz_tables -j8
corpus="$build/fuzz_tables_corpus"
mkdir -p "$corpus"
# Seed with the shipped files, each behind the byte that picks it.
i=0
for f in scenarioData stageData charData spScenarioData spStageData hintData; do
    { printf "\\x$(printf %02x $i)"; cat "assets/textfile/$f.txt"; } >"$corpus/seed_$f"
    i=$((i + 1))
done
"$build/tools/fuzz_tables/fuzz_tables" -max_total_time="$seconds" -max_len=65536 -timeout=10 "$corpus"
