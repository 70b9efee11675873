#!/usr/bin/env bash
# What a screen reader is told while a reading is typed into the built program, read from the
# accessibility bus as assistive technology receives it: each new result is presented once it
# has stood for half a second, as "相対湿度 63.3 パーセント", the fault notice as it stands, and
# the results that stood only while a number was being typed are not; the focus stays in the
# input. It needs no screen reader: a listener on the bus sees what one would present.
[ -n "${WETRA_E2E_SESSION_BUS:-}" ] ||
    exec env WETRA_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/../../scripts/lib/display.sh"

e2e_start_display
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_ROOT/at-spi.log" 2>&1 &
e2e_track "$!"
# As a screen reader does when it starts: applications then open their accessibility.
for i in $(seq 100); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' \
        >/dev/null 2>&1 && break
    sleep 0.1
done
[ "$i" -lt 100 ] || e2e_fail "no accessibility bus: $(cat "$E2E_ROOT/at-spi.log")"

e2e_start_program
main=$(e2e_wait_window "湿度計算 ( Wetra )")
events="$E2E_ROOT/events.txt"
/usr/bin/python3 "$(dirname "$0")/atspi_events.py" "$events" 60 >"$E2E_ROOT/listener.log" 2>&1 &
listener=$!
e2e_track "$listener"
for i in $(seq 100); do
    grep -qx ready "$events" 2>/dev/null && break
    sleep 0.1
done
grep -qx ready "$events" 2>/dev/null || e2e_fail "the listener did not start: $(cat "$E2E_ROOT/listener.log")"
# The application registers on the bus once it has seen the accessibility switched on.
sleep 1

# Each key comes after the next tick and well within half a second of the one before, so that
# every partial number shows for a moment and none stands.
type_reading() {
    xdotool type --delay 150 -- "$1"
    sleep 1.5
}
xdotool windowactivate --sync "$main"
sleep 0.5
type_reading 25
xdotool key Tab
type_reading 20
xdotool key shift+Tab ctrl+a
type_reading 25.5
xdotool key ctrl+a
type_reading -300
xdotool key ctrl+a BackSpace
sleep 1.5
kill "$listener" 2>/dev/null || true

presented=$(awk -F '\t' '($1 ~ /^object:state-changed:showing/ && $2 == "notification" && $4 == 1) { print $3 }
    $1 ~ /^object:announcement/ { print $5 }' "$events")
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
