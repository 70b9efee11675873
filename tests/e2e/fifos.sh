#!/usr/bin/env bash
# FIFOs in the places of "wetra.dat" and of the preferences store: the program neither blocks
# on them nor writes into them. The window appears, computes 25 and 20 as a run with ordinary
# files does (63.3), and Escape ends it, the FIFOs left as they were; since the store could not
# be saved, the exit says so in one line on standard error and ends with status 1.
source "$(dirname "$0")/../../scripts/lib/display.sh"

MAIN="湿度計算 ( Wetra )"
STORE="$E2E_HOME/.config/Wetra/Wetra.conf"

# The result label's pixels, the pointer out of the way of any tooltip. The controls take
# 4185 twips (279 px) of the window's height; the menu bar is the rest.
result_pixels() {
    local x y h _
    xdotool mousemove 0 0
    sleep 0.5
    read -r x y _ h < <(e2e_client_geometry "$1")
    import -window root -crop "49x26+$((x + 128))+$((y + h - 279 + 96))" rgb:- | md5sum
}

type_reading() {
    xdotool windowactivate --sync "$1"
    xdotool type --delay 30 25
    xdotool key Tab
    xdotool type --delay 30 20
}

e2e_start_display

# The reference: a run with no files at all, which writes both.
e2e_start_program
main=$(e2e_wait_window "$MAIN")
empty=$(result_pixels "$main")
type_reading "$main"
# The result shows at a tick after the last key: the first look that differs from the empty
# label and is the same twice over.
shows_a_result() {
    local now
    now=$(result_pixels "$main")
    [ "$now" != "$empty" ] && [ "$now" = "$expected" ] && return 0
    expected=$now
    return 1
}
expected=
e2e_until 20 shows_a_result || e2e_fail "the reference run shows no result"
xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS of the reference run"

rm -f "$E2E_WORK/wetra.dat" "$STORE"
mkfifo "$E2E_WORK/wetra.dat" "$STORE"
e2e_start_program
main=$(e2e_wait_window "$MAIN" 20)
type_reading "$main"
shows_the_reference() { [ "$(result_pixels "$main")" = "$expected" ]; }
e2e_until 20 shows_the_reference || true
[ -n "${SCREENSHOT:-}" ] && import -window root "$SCREENSHOT"
shows_the_reference || e2e_fail "the result differs from the reference run's 63.3"
xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit 10
[ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS, where the store could not be saved"
[ "$(grep -c '^wetra: the window positions were not saved' "$E2E_ROOT/program.log")" = 1 ] ||
    e2e_fail "no one line on standard error for the store not saved"
[ -p "$E2E_WORK/wetra.dat" ] && [ -p "$STORE" ] || e2e_fail "a FIFO was replaced"
echo "PASS: FIFOs"
