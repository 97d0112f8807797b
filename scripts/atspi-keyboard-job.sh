#!/usr/bin/env bash
# The main job by keyboard alone, as a person without a mouse does it, run inside the
# accessibility session of ../shared/tools/atspi (atspi_session.sh WORKSPACE THIS_SCRIPT):
# Step 1 creates a configuration, Step 2 confirms the communication settings, Step 3 adds the
# demo device from the catalog and confirms the network, Step 4 opens the update window and
# leaves it with Escape (its Update is never pressed). It prints where the focus is at each
# step and lists the configuration folder at the end. Keys go through xdotool only.
MAIN="Kelvane - Configurator SWKX301 - PROFINET Master / Serial "
NET="PROFINET Network Access"; CAT="PROFINET Devices Catalog"; UPD="Update Device by Ethernet (UDP)"
focus() { wid=$(xdotool search --name "^$1" | head -1); xdotool windowfocus --sync $wid 2>/dev/null; sleep 0.3; }
key() { xdotool key --delay 80 "$@"; sleep 0.5; }
focused() { $ATSPI dump "$1" | grep ",focused" | sed 's/ (.*//' | tr -s ' ' | tr '\n' ' '; }
step() { echo "== $*"; }
focus "Kelvane"; step "main starts on: $(focused "$MAIN")"
key Return; $ATSPI wait-window "Create New Configuration" --timeout 5 || exit 1
focus "Create New Configuration"; xdotool type --delay 60 kbdjob; sleep 0.3; key Return
$ATSPI wait-window "Create New Configuration" --gone --timeout 5 || exit 1
step "Step 1 done: $($ATSPI dump "$MAIN" | grep -o '"kbdjob"')"
focus "Kelvane"; key Tab Tab; step "on: $(focused "$MAIN")"; key Return
$ATSPI wait-window "Set Communication" --timeout 5 || exit 1
focus "Set Communication"; key Return
$ATSPI wait-window "Set Communication" --gone --timeout 5 || exit 1
step "Step 2 done"
focus "Kelvane"; key Tab; step "on: $(focused "$MAIN")"; key Return
$ATSPI wait-window "$NET" --timeout 8 || exit 1
focus "$NET"; step "network editor starts on: $(focused "$NET")"
key Tab; step "on: $(focused "$NET")"; key Return
$ATSPI wait-window "$CAT" --timeout 8 || exit 1
focus "$CAT"; step "catalog starts on: $(focused "$CAT")"
xdotool type --delay 50 DemoIO; sleep 1
key Tab Down Down Down Down; step "on: $(focused "$CAT")"
for i in $(seq 1 6); do f=$(focused "$CAT"); case "$f" in *'"OK"'*) break;; esac; key Tab; done
step "on: $(focused "$CAT")"; key Return
$ATSPI wait-window "$CAT" --gone --timeout 5 || exit 1
$ATSPI table "$NET" table "#0" | head -5
focus "$NET"; step "back in network editor on: $(focused "$NET")"
for i in $(seq 1 12); do f=$(focused "$NET"); case "$f" in *'"OK"'*) break;; esac; key Tab; done
step "on: $(focused "$NET")"; key Return
$ATSPI wait-window "$NET" --gone --timeout 5 || exit 1
step "Step 3 done"
focus "Kelvane"; key Tab; step "on: $(focused "$MAIN")"; key Return
$ATSPI wait-window "$UPD" --timeout 15 || { $ATSPI windows; $ATSPI alert; exit 1; }
focus "$UPD"; step "update window starts on: $(focused "$UPD")"
key Escape
$ATSPI wait-window "$UPD" --gone --timeout 5 || exit 1
step "Step 4 window opened and closed by Escape"
ls -l "$ATSPI_APP_DIR/PROJECTS/kbdjob/bin" "$ATSPI_APP_DIR/PROJECTS/kbdjob"
