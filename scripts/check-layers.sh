#!/usr/bin/env bash
# Fails when a source file includes from a layer above its own. Layers, bottom to top:
#   0 base    program-wide state, settings, atomic writes, starting a program
#   1 core    text params gsdml catalog network image update (no Qt)
#   2 ui      the window kit
#   3 windows the TF* windows and other Qt files beside their subsystem
#   4 shell   program start, main window, configuration dialogs
#   5 app     main()
# vorlix-cli (cli) reuses the core only.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"

layer_of() {
  local file="$1" folder="${1%%/*}"
  case "$folder" in
    base) echo 0 ;;
    text | params | gsdml | catalog | network | image | update)
      if [[ "$(basename "$file")" == TF* ]] || grep -q '^#include <Q' "$file"; then echo 3; else echo 1; fi ;;
    ui) echo 2 ;;
    shell) echo 4 ;;
    app) echo 5 ;;
    cli) echo 1 ;; # its own files may include each other and the core, nothing with Qt
    *) echo 9 ;;
  esac
}

declare -A layer
while IFS= read -r file; do layer["$file"]=$(layer_of "$file"); done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

failures=0
for file in "${!layer[@]}"; do
  own=${layer[$file]}
  while IFS= read -r included; do
    [ -n "$included" ] || continue
    target=${layer[$included]:-}
    [ -n "$target" ] || continue # a file of the tests or a generated one
    if [ "$target" -gt "$own" ] && ! [[ "${file%%/*}" == cli && "${included%%/*}" == cli ]]; then
      echo "$file (layer $own) includes $included (layer $target)"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) from a layer above their own"
  exit 1
fi
echo "layers: every include is from its own layer or below"
