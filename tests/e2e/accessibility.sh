#!/usr/bin/env bash
# What a screen reader is told while a reading is typed into the built program, read from the
# accessibility bus as assistive technology receives it: each new result is presented once it
# has stood, as "相対湿度 63.3 パーセント", and the fault notice as it stands; the focus stays in
# the input. It needs no screen reader: a listener on the bus sees what one would present. (When
# a result is presented, half a second after the last change and not for the results of a
# number half typed, is tst_resultannouncer's, on a clock of its own: here every wait is for
# an event, so it depends on no machine's speed.)
[ -n "${WETRA_E2E_SESSION_BUS:-}" ] ||
    exec env WETRA_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/../../scripts/lib/display.sh"

e2e_start_display
e2e_start_accessibility_bus

e2e_start_program
main=$(e2e_wait_window "湿度計算 ( Wetra )")
events="$E2E_ROOT/events.txt"
/usr/bin/python3 "$(dirname "$0")/atspi_events.py" "$events" 600 >"$E2E_ROOT/listener.log" 2>&1 &
listener=$!
e2e_track "$listener"
for i in $(seq 100); do
    grep -qx ready "$events" 2>/dev/null && break
    sleep 0.1
done
grep -qx ready "$events" 2>/dev/null || e2e_fail "the listener did not start: $(cat "$E2E_ROOT/listener.log")"
# The application registers on the bus once it has seen the accessibility switched on.
registered() {
    /usr/bin/python3 -c 'import pyatspi, sys
sys.exit(not any(a is not None and a.name == "Wetra" for a in pyatspi.Registry.getDesktop(0)))' \
        2>/dev/null
}
e2e_until 30 registered || e2e_fail "the program is not on the accessibility bus"

presented() {
    awk -F '\t' '($1 ~ /^object:state-changed:showing/ && $2 == "notification" && $4 == 1) { print $3 }
        $1 ~ /^object:announcement/ { print $5 }' "$events"
}
# Types a reading and waits until the screen reader has been given TEXT (none: nothing to wait
# for, as when the other input is empty).
has_been_told() { presented | grep -qxF -- "$1"; }
type_reading() {
    xdotool type -- "$1"
    [ -z "${2:-}" ] || e2e_until 30 has_been_told "$2" ||
        e2e_fail "a screen reader was not given $2 for $1; the bus carried: $(cat "$events")"
}
xdotool windowactivate --sync "$main"
type_reading 25
xdotool key Tab
type_reading 20 "相対湿度 63.3 パーセント"
xdotool key shift+Tab ctrl+a
type_reading 25.5 "相対湿度 60.4 パーセント"
xdotool key ctrl+a
type_reading -300 "エラー"
xdotool key ctrl+a BackSpace
kill "$listener" 2>/dev/null || true

# The readings' results in their order; partial numbers the in-process test is for.
presented=$(presented | grep -xF -e "相対湿度 63.3 パーセント" -e "相対湿度 60.4 パーセント" -e "エラー" || true)
expected="相対湿度 63.3 パーセント
相対湿度 60.4 パーセント
エラー"
[ "$presented" = "$expected" ] || e2e_fail "a screen reader was given
${presented:-nothing}
instead of
$expected
all that the bus carried:
$(cat "$events")"

last_focus=$(awk -F '\t' '$1 ~ /^object:state-changed:focused/ && $4 == 1 { line = $2 " " $3 } END { print line }' "$events")
[ "$last_focus" = "text 乾球温度" ] || e2e_fail "the focus went to $last_focus"

xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after Escape"
echo "PASS: accessibility"
