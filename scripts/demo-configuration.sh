#!/usr/bin/env bash
# Puts a configuration NAME with the demo device into the workspace WORKSPACE and makes it the
# one the configurator opens at start:
#   scripts/demo-configuration.sh WORKSPACE NAME
# The device is the demo IO block with its four modules, their data mapped into the converter's
# image and the analog input's parameters set, as the network editor saves it (demo-network.xml).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
workspace=$1
name=$2
demo=GSDML-V2.4-Vorlix-DemoIO-20250101.xml
config="$workspace/PROJECTS/$name"
mkdir -p "$config/bin" "$config/GSDML"
cp "$repo/resources/PROFINET_Catalog/$demo" "$config/GSDML/"
cp "$repo/scripts/demo-network.xml" "$config/PROFINET_Master_Network.xml"
cat >"$workspace/Vorlix.xml" <<XML
<Conf_Settings>
  <lastproj>
    <projectname>$name</projectname>
  </lastproj>
</Conf_Settings>
XML
