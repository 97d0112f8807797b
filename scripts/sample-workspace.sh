#!/usr/bin/env bash
# Puts a sample catalog in place beside the program: the GSDML files of ../shared/gsdml
# when that folder is there (they are read from it, never kept in this repository).
set -euo pipefail
dest="$1/PROFINET_Catalog"
mkdir -p "$dest"
src="$(cd "$(dirname "$0")/.." && pwd)/../shared/gsdml"
if [ -d "$src" ]; then
  # The shared files are read-only, and the catalog loader passes read-only files over:
  # the copies are made writable. Files already in the catalog folder are left alone.
  find "$src" -maxdepth 1 -type f -iname 'gsdml*.xml' -print0 |
    while IFS= read -r -d '' file; do
      target="$dest/$(basename "$file")"
      if [ ! -e "$target" ]; then cp "$file" "$target" && chmod u+w "$target"; fi
    done
fi
