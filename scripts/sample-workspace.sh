#!/usr/bin/env bash
# Puts a sample catalog in place beside the program: the GSDML files of ../shared/gsdml
# when that folder is there (they are read from it, never kept in this repository).
set -euo pipefail
dest="$1/PROFINET_Catalog"
mkdir -p "$dest"
src="$(cd "$(dirname "$0")/.." && pwd)/../shared/gsdml"
if [ -d "$src" ]; then
  # Files already in the catalog folder are left alone.
  find "$src" -maxdepth 1 -type f -iname 'gsdml*.xml' -exec cp -n -t "$dest" {} +
fi
