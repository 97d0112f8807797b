#!/usr/bin/env bash
# Installs the Debian packages the build needs, and any named as arguments; runs apt-get
# update only when one is missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libpugixml-dev libgtest-dev libgmock-dev
          libbenchmark-dev nlohmann-json3-dev "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
