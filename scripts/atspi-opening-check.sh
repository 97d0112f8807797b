#!/usr/bin/env bash
# The network editor and the module editor opened as the engineer opens them, on a configuration
# of ten devices of large device descriptions, run inside the accessibility session of
# ../shared/tools/atspi (atspi_session.sh WORKSPACE THIS_SCRIPT). The workspace holds such a
# configuration as the one opened at start. Prints each opening's time (ms until the window
# shows, measured through the bus, so set against small dialogs measured the same way), the
# device list as the screen reader reads it, which every later opening must show the same.
MAIN="Kelvane - Configurator SWKX301 - PROFINET Master / Serial "
NET="PROFINET Network Access"; MOD="PROFINET Modules/Submodules Definition"
$ATSPI wait-window "$MAIN" --timeout 30 >/dev/null; sleep 2
for run in 1 2; do
  echo "== About box: $($ATSPI time-open "$MAIN" "push button" "~Information" "Information") ms"
  $ATSPI press "Information" "push button" "OK"; $ATSPI wait-window "Information" --gone --timeout 10 || exit 1
  echo "== Open Configuration: $($ATSPI time-open "$MAIN" "push button" "Open Configuration" "Open Configuration") ms"
  $ATSPI press "Open Configuration" "push button" "Cancel"
  $ATSPI wait-window "Open Configuration" --gone --timeout 10 || exit 1
done
for opening in first second third; do
  echo "== network editor, $opening opening: $($ATSPI time-open "$MAIN" "push button" "PROFINET Access" "$NET") ms"
  $ATSPI table "$NET" table "#0" | cut -f1-5 > "$ATSPI_APP_DIR/rows-$opening.txt"
  [ "$opening" = first ] && cat "$ATSPI_APP_DIR/rows-first.txt"
  cmp -s "$ATSPI_APP_DIR/rows-first.txt" "$ATSPI_APP_DIR/rows-$opening.txt" || { echo "the rows differ"; exit 1; }
  if [ "$opening" = second ]; then
    $ATSPI select-row "$NET" table "#0" 0
    echo "== module editor, first device: $($ATSPI time-open "$NET" "push button" "Modules" "$MOD") ms"
    $ATSPI press "$MOD" "push button" "Cancel"; $ATSPI wait-window "$MOD" --gone --timeout 10 || exit 1
  fi
  $ATSPI press "$NET" "push button" "Cancel"; $ATSPI wait-window "$NET" --gone --timeout 10 || exit 1
done
echo "== the network file is as it was: $(cmp -s "$ATSPI_APP_DIR/network-before.xml" \
  "$ATSPI_APP_DIR/PROJECTS/Rack/PROFINET_Master_Network.xml" && echo yes || echo no)"
