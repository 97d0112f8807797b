#!/usr/bin/env bash
# Run by screenshots.sh inside the accessibility session: opens each window from the main
# window, saves its picture in OUTPUT_DIR and closes it again. A window that cannot be
# reached is reported and the others are still taken; the exit status is 1 then.
#   screenshot-windows.sh OUTPUT_DIR      (needs $ATSPI and $DISPLAY from atspi_session.sh)
set -uo pipefail
out=$1
main="Kelvane - Configurator SWKX301 - PROFINET Master / Serial "
missed=()

# The X window whose title is exactly TITLE.
window_id() {
  local pattern
  pattern=$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|/]/\\&/g')
  xdotool search --onlyvisible --name "^${pattern}\$" 2>/dev/null | head -1
}

# shot TITLE FILE: waits for the window and saves its picture.
shot() {
  $ATSPI wait-window "$1" --timeout 10 >/dev/null || return 1
  sleep 0.5 # let the window paint
  local id
  id=$(window_id "$1")
  [ -n "$id" ] || return 1
  import -window "$id" "$out/$2" && echo "saved $2"
}

# close TITLE: Cancel, or Escape when the window has no Cancel button.
close() {
  $ATSPI press "$1" "push button" Cancel --timeout 3 >/dev/null 2>&1 ||
    { xdotool windowfocus --sync "$(window_id "$1")" key Escape 2>/dev/null; }
  $ATSPI wait-window "$1" --gone --timeout 5 >/dev/null 2>&1
}

# window BUTTON TITLE FILE [FROM]: presses BUTTON in window FROM (the main window by default),
# pictures the window TITLE it opens, and closes it.
window() {
  local from=${4:-$main}
  # A button whose click runs a modal dialog may not answer the press before the dialog
  # closes; the window showing up is what counts.
  $ATSPI press "$from" "push button" "$1" --timeout 3 >/dev/null 2>&1
  if shot "$2" "$3"; then
    close "$2"
  else
    missed+=("$3 ($2)")
    close "$2"
  fi
}

$ATSPI wait-window "$main" --timeout 20 >/dev/null
sleep 2 # the catalog loader reads the demo catalog
shot "$main" main-window.png || missed+=("main-window.png")

window "New Configuration" "Create New Configuration" new-configuration.png
window "Open Configuration" "Open Configuration" open-configuration.png
window "Set Communication" "Set Communication" communication-parameters.png

# Step 3: the network editor with the demo device, its module editor and the catalog.
network="PROFINET Network Access"
if $ATSPI press "$main" "push button" "PROFINET Access" >/dev/null && $ATSPI wait-window "$network" --timeout 10 >/dev/null; then
  $ATSPI select-row "$network" table "#0" 0 >/dev/null 2>&1
  shot "$network" network-editor.png || missed+=("network-editor.png")
  # The module editor with the analog input's row chosen, so its parameter record shows.
  modules="PROFINET Modules/Submodules Definition"
  $ATSPI press "$network" "push button" "Modules" --timeout 3 >/dev/null 2>&1
  if $ATSPI wait-window "$modules" --timeout 10 >/dev/null; then
    # A click on the analog input's module cell (seventh row of the slot table) shows its
    # parameters; selecting the row through the bus does not count as a click.
    xdotool mousemove --window "$(window_id "$modules")" 190 288 click 1 2>/dev/null
    sleep 0.5
    shot "$modules" module-editor.png || missed+=("module-editor.png")
  else
    missed+=("module-editor.png")
  fi
  close "$modules"
  if $ATSPI press "$network" "push button" "Add From Catalog" >/dev/null &&
    $ATSPI wait-window "PROFINET Devices Catalog" --timeout 10 >/dev/null; then
    $ATSPI expand-all "PROFINET Devices Catalog" tree "#0" >/dev/null 2>&1
    shot "PROFINET Devices Catalog" device-catalog.png || missed+=("device-catalog.png")
    close "PROFINET Devices Catalog"
  else
    missed+=("device-catalog.png")
  fi
  close "$network"
else
  missed+=("network-editor.png" "module-editor.png" "device-catalog.png")
fi

window "Update Device UDP" "Update Device by Ethernet (UDP)" update-device.png
window "~Options" "Software Options" software-options.png
window "~Information" "Information" about.png

if [ ${#missed[@]} -gt 0 ]; then
  printf 'not taken: %s\n' "${missed[@]}" >&2
  exit 1
fi
