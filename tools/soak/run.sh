#!/usr/bin/env bash
# run.sh [ACTIONS [KILLS [FIRST_SEED]]]
# Shakes the game under the sanitizers on every core, each with a seed of its own, and then kills it repeatedly.
set -euo pipefail
cd "$(dirname "$0")/../.."
actions=${1:-200000} kills=${2:-200} first_seed=${3:-1} jobs=${JOBS:-$(nproc)}
saves=3

cmake --preset asan >/dev/null
cmake --build build-asan -j "$jobs" --target brivane-soak

# Qt and its font libraries keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0
export SOAK_ACTIONS=$(((actions + jobs * saves - 1) / (jobs * saves))) SOAK_KILLS=$(((kills + jobs - 1) / jobs))
seq "$first_seed" $((first_seed + jobs - 1)) |
    xargs -P "$jobs" -I {} env SOAK_SEED={} build-asan/bin/brivane-soak --gtest_brief=1
echo "Survived $((SOAK_ACTIONS * saves * jobs)) actions and $((SOAK_KILLS * jobs)) kills."
