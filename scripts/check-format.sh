#!/usr/bin/env bash
# Fails when a C++ source differs from .clang-format; prints the files that do.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files '*.cpp' '*.hpp' '*.h')
if [ ${#bad[@]} -ne 0 ]; then
  echo "These files differ from .clang-format (run: clang-format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
