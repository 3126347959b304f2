#!/bin/sh
# Builds one libFuzzer target and runs it, starting from fuzz/seeds/TARGET if there is such a folder.
# A crash it finds is left in build-fuzz; moved into fuzz/seeds/TARGET, `make test` replays it from then on.
# Usage: fuzz/run.sh TARGET [SECONDS [LIBFUZZER_OPTION...]]
set -eu

target=${1:?usage: fuzz/run.sh TARGET [SECONDS]}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
fuzz=$(cd "$(dirname "$0")" && pwd)
build=$fuzz/../build-fuzz

"$fuzz/../tools/install-packages.sh" "$fuzz/packages.txt"
cmake -S "$fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16
cmake --build "$build" --target "$target"

mkdir -p "$build/corpus/$target"
set -- "$@" "$build/corpus/$target"
if [ -d "$fuzz/seeds/$target" ]; then
    set -- "$@" "$fuzz/seeds/$target"
fi
exec "$build/$target" -max_total_time="$seconds" -artifact_prefix="$build/" -close_fd_mask=2 "$@"
