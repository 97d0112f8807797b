#!/usr/bin/env bash
# The layer check on a copy of the source tree with one include planted in it: the check must
# refuse the copy and name the file. Usage: planted_include_test.sh SRC FILE INCLUDE
set -euo pipefail
src="$1" file="$2" include="$3"
check="$(dirname "$0")/../../scripts/check-layers.sh"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "$src/." "$copy"
sed -i "1i $include" "$copy/$file"
if output=$(bash "$check" "$copy"); then
  echo "the check passed a tree where $file has: $include"
  exit 1
fi
echo "$output"
grep -q "^$file " <<<"$output" || { echo "the refusal does not name $file"; exit 1; }
