#!/usr/bin/env bash
# Installs what is missing, builds the test build (address and undefined-behaviour sanitizers)
# and runs the whole test suite, then checks the shipped content.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test >/dev/null
cmake --build --preset test
build/test/app/brellik --check-content
ctest --preset test "$@"
