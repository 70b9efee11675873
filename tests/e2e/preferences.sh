#!/usr/bin/env bash
# Window positions and modes across runs of the built program, with real input: a moved main
# window comes back where it was left, an exit from the compact window starts the next run with
# only the compact window on screen, the always-on-top mode comes back with the window in use,
# and a stored position is where the frame stands, unless that hides the title bar.
source "$(dirname "$0")/../../scripts/lib/display.sh"

MAIN="湿度計算 ( Wetra )"
COMPACT="湿度計算縮小版"

restart() {
    e2e_wait_exit
    [ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
    e2e_start_program
}

# Moves a window with the window manager and prints where its client area then stands; the
# window's gravity decides whether X Y is taken for the client area or the frame.
move_window() {
    local id=$1 before x y _ i
    before=$(e2e_client_geometry "$id")
    xdotool windowmove --sync "$id" "$2" "$3"
    for i in $(seq 50); do
        [ "$(e2e_client_geometry "$id")" != "$before" ] && break
        sleep 0.1
    done
    read -r x y _ < <(e2e_client_geometry "$id")
    [ "$x $y" != "${before% * *}" ] || e2e_fail "window $id did not move"
    echo "$x $y"
}

# Waits until the window's client area stands at X Y.
wait_at() {
    local id=$1 want="$2 $3" x y _ i
    for i in $(seq 50); do
        read -r x y _ < <(e2e_client_geometry "$id")
        [ "$x $y" = "$want" ] && return 0
        sleep 0.1
    done
    e2e_fail "window $id at $x $y, expected $want"
}

# Only the window titled $1 of the program's two is on screen; prints its id.
only_window() {
    local id
    id=$(e2e_wait_window "$1")
    sleep 0.5
    if [ "$1" = "$MAIN" ]; then e2e_no_window "$COMPACT"; else e2e_no_window "$MAIN"; fi
    echo "$id"
}

e2e_start_display

# Client-area positions, in the window's own coordinates: the menu "その他" and its second item
# "縮小版"; the compact window's check box "常に前面", its "終了" and its "復帰".
to_compact() {
    e2e_click "$1" 85 10
    e2e_until 20 e2e_menu_open || e2e_fail "the menu その他 did not open"
    e2e_click "$1" 100 58
}
COMPACT_ON_TOP=(22 86)
COMPACT_EXIT=(60 108)
COMPACT_RETURN=(108 107)

# First run: move the main window and leave with Escape.
e2e_start_program
main=$(only_window "$MAIN")
main_at=$(move_window "$main" 300 200)
xdotool windowactivate --sync "$main" key Escape

# It stands where it was left; from there switch to the compact window, move it, exit there.
restart
main=$(only_window "$MAIN")
wait_at "$main" $main_at
to_compact "$main"
compact=$(only_window "$COMPACT")
compact_at=$(move_window "$compact" 500 400)
e2e_is_above "$compact" && e2e_fail "compact window on top before it was asked to be"
e2e_click "$compact" "${COMPACT_ON_TOP[@]}"
e2e_until 20 e2e_is_above "$compact" || e2e_fail "compact window not on top after 常に前面"
e2e_click "$compact" "${COMPACT_EXIT[@]}"

# The next run opens in the compact window alone, in place and on top; back in the main window
# the mode carries over, and an exit from there starts the run after in the main window.
restart
compact=$(only_window "$COMPACT")
wait_at "$compact" $compact_at
e2e_until 20 e2e_is_above "$compact" || e2e_fail "compact window not on top after a restart"
e2e_click "$compact" "${COMPACT_RETURN[@]}"
main=$(only_window "$MAIN")
wait_at "$main" $main_at
e2e_until 20 e2e_is_above "$main" || e2e_fail "main window not on top after 復帰"
xdotool windowactivate --sync "$main" key Escape

restart
main=$(only_window "$MAIN")
wait_at "$main" $main_at
e2e_until 20 e2e_is_above "$main" || e2e_fail "main window not on top after a restart"
xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"

# A stored position is where the frame's top-left corner stands: 1500 and 3000 twips are
# 100 and 200 pixels. One that would leave the title bar above the screen comes down onto it,
# and the exit stores where the frame then stands.
STORE="$E2E_HOME/.config/Wetra/Wetra.conf"
store_at() {
    printf '[Option]\nTop=%s\nLeft=%s\nTop2=4500\nLeft2=6000\nZenmen=False\nSyukusyo=False\n' \
        "$1" "$2" >"$STORE"
}
wait_frame_at() {
    local id=$1 want="$2 $3" at i
    for i in $(seq 50); do
        at=$(e2e_frame_position "$id")
        [ "$at" = "$want" ] && return 0
        sleep 0.1
    done
    e2e_fail "frame of $id at $at, expected $want"
}
store_at 3000 1500
e2e_start_program
main=$(only_window "$MAIN")
wait_frame_at "$main" 100 200
xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
grep -qx 'Top=3000' "$STORE" && grep -qx 'Left=1500' "$STORE" ||
    e2e_fail "stored frame position not kept: $(cat "$STORE")"

store_at -3000 1500
e2e_start_program
main=$(only_window "$MAIN")
wait_frame_at "$main" 100 0
xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
grep -qx 'Top=0' "$STORE" || e2e_fail "the frame's new place not stored: $(cat "$STORE")"

# Low on the screen with only 60 px of its width on it: the frame comes wholly onto the screen,
# its bottom on the screen's last row. The frame's height is known only once the window manager
# has framed the window, so this is where the second look at the frame shows.
store_at 14900 -3000
e2e_start_program
main=$(only_window "$MAIN")
read -r _ _ _ client_height < <(e2e_client_geometry "$main")
read -r _ _ top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | grep -o '= .*' | tr -d '=,')
screen_height=$(xwininfo -root | awk '/^ *Height:/ { print $NF }')
wait_frame_at "$main" 0 $((screen_height - client_height - top - bottom))
xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
echo "PASS: preferences"
