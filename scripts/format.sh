#!/usr/bin/env bash
# Formats every C++ file with the project's .clang-format; with --check, changes nothing and fails on any file
# that is not formatted. The formatting is that of Debian 12's clang-format (14), which scripts/setup.sh installs:
# other versions lay out a few constructs differently.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
    echo "Every C++ file is formatted ($(clang-format --version))."
else
    # shellcheck disable=SC2086
    clang-format -i $files
fi
