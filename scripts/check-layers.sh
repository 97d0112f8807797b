#!/usr/bin/env bash
# Fails when a source file includes from a layer above its own, or when a file outside the
# window folders includes Qt. The layer is read from the path alone, bottom to top:
#   0 base         program-wide state, settings, atomic writes, starting a program
#   1 core         text params gsdml records catalog network image update (no Qt)
#   2 ui           the window kit
#   3 <core>/gui/  each subsystem's windows, table models and delegates
#   4 shell        program start, main window, configuration dialogs
#   5 app          main()
# vorlix-cli (cli) reuses the core only.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"

core_folders="text params gsdml records catalog network image update"

layer_of() {
  local file="$1" folder="${1%%/*}"
  case "$folder" in
    base) echo 0 ;;
    ui) echo 2 ;;
    shell) echo 4 ;;
    app) echo 5 ;;
    cli) echo 1 ;; # its own files may include each other and the core, nothing with Qt
    *)
      if [[ " $core_folders " == *" $folder "* ]]; then
        if [[ "$file" == "$folder"/gui/* ]]; then echo 3; else echo 1; fi
      else
        echo 9
      fi
      ;;
  esac
}

declare -A layer
while IFS= read -r file; do layer["$file"]=$(layer_of "$file"); done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

failures=0
for file in "${!layer[@]}"; do
  own=${layer[$file]}
  if [ "$own" -le 1 ] && grep -q '^#include <Q' "$file"; then
    echo "$file (layer $own) includes Qt outside a window folder"
    failures=$((failures + 1))
  fi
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
  echo "$failures include(s) against the layers"
  exit 1
fi
echo "layers: every include is from its own layer or below, and Qt only in window folders"
