#!/usr/bin/env bash
# Undo, redo and duplicate through the real windows, run inside the accessibility session of
# ../shared/tools/atspi (atspi_session.sh WORKSPACE THIS_SCRIPT) on a workspace made by
# scripts/demo-configuration.sh WORKSPACE Demo: a module chosen in the module editor by
# keyboard and undone with Ctrl+Z; the device deleted and undone; the device duplicated; OK.
# It prints each table state and the devices of the saved network file.
MAIN="Kelvane - Configurator SWKX301 - PROFINET Master / Serial "
NET="PROFINET Network Access"; MOD="PROFINET Modules/Submodules Definition"
SLOTS="Slots, modules and submodules"
focus() { wid=$(xdotool search --name "^$1" | head -1); xdotool windowfocus --sync $wid 2>/dev/null; sleep 0.3; }
undo_name() { $ATSPI dump "$1" | grep -o '\[push button\] "Undo[^"]*"' | head -1 | sed 's/.*] "//; s/"$//'; }
key() { xdotool key --delay 80 "$@"; sleep 0.6; }
$ATSPI wait-window "$MAIN" --timeout 20 >/dev/null; sleep 2
$ATSPI press "$MAIN" "push button" "PROFINET Access"; $ATSPI wait-window "$NET" --timeout 10 || exit 1
$ATSPI select-row "$NET" table "#0" 0
$ATSPI press "$NET" "push button" "Modules"; $ATSPI wait-window "$MOD" --timeout 10 || exit 1
# Five Downs from the top reach slot 2: the access point's subslots share merged cells.
R=5
echo "== before:"; $ATSPI table "$MOD" table "$SLOTS" | awk -F'\t' '$1=="2"{print $1"|"$3}'
focus "$MOD"; key ctrl+Home; for i in $(seq 1 $R); do key Down; done; key Right Right; key F2; key alt+Down; key Down; key Return
echo "== after choice:"; $ATSPI table "$MOD" table "$SLOTS" | awk -F'\t' '$1=="2"{print $1"|"$3}'
U=$(undo_name "$MOD"); echo "Undo button reads: $U"; focus "$MOD"; key ctrl+z
echo "== after Undo:"; $ATSPI table "$MOD" table "$SLOTS" | awk -F'\t' '$1=="2"{print $1"|"$3}'
$ATSPI press "$MOD" "push button" "OK"; $ATSPI wait-window "$MOD" --gone --timeout 5
echo "== network rows:"; $ATSPI table "$NET" table "#0" | cut -f1,4,5
$ATSPI select-row "$NET" table "#0" 0
$ATSPI press "$NET" "push button" "Delete Device"; $ATSPI alert --press Yes
echo "== after delete:"; $ATSPI table "$NET" table "#0" | cut -f1,4,5
U=$(undo_name "$NET"); echo "pressing: $U"; $ATSPI press "$NET" "push button" "$U" 2>&1 | tail -1
echo "== after Undo:"; $ATSPI table "$NET" table "#0" | cut -f1,4,5
$ATSPI select-row "$NET" table "#0" 0
$ATSPI press "$NET" "push button" "Duplicate Device"
echo "== after Duplicate:"; $ATSPI table "$NET" table "#0" | cut -f1,4,5
$ATSPI press "$NET" "push button" "OK"; $ATSPI wait-window "$NET" --gone --timeout 5 || { $ATSPI alert; exit 1; }
echo "== file:"; grep -o '<Device [^>]*' "$ATSPI_APP_DIR/PROJECTS/Demo/PROFINET_Master_Network.xml" | cut -c1-200
