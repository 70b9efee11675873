#!/usr/bin/env bash
# The ends of a run that no exit command makes, on the built program: SIGTERM (a logout, a
# service manager stopping the session) and SIGHUP (a closed terminal) save the window positions
# and modes as the exit command of the window in use does and end with status 0; where the X
# server goes away, the places last seen are saved.
source "$(dirname "$0")/../../scripts/lib/display.sh"

MAIN="湿度計算 ( Wetra )"
COMPACT="湿度計算縮小版"
STORE="$E2E_HOME/.config/Wetra/Wetra.conf"

# Moves a window with the window manager and waits until it stands elsewhere.
move_window() {
    local id=$1 before i
    before=$(e2e_client_geometry "$id")
    xdotool windowmove --sync "$id" "$2" "$3"
    for i in $(seq 50); do
        [ "$(e2e_client_geometry "$id")" != "$before" ] && return 0
        sleep 0.1
    done
    e2e_fail "window $id did not move"
}

# The stored twips of a frame at pixel position X Y: 15 twips a pixel.
stored_at() {
    local top=$1 left=$2 x y
    read -r x y <<<"$3"
    grep -qx "$top=$((y * 15))" "$STORE" && grep -qx "$left=$((x * 15))" "$STORE" ||
        e2e_fail "$top/$left not the frame's $3: $(cat "$STORE" 2>/dev/null)"
}

stored() {
    grep -qx "$1" "$STORE" || e2e_fail "$1 not stored: $(cat "$STORE" 2>/dev/null)"
}

# Waits until the window's always-on-top state is as asked (yes or no).
wait_above() {
    local i
    for i in $(seq 50); do
        if e2e_is_above "$1"; then [ "$2" = yes ] && return 0; else [ "$2" = no ] && return 0; fi
        sleep 0.1
    done
    e2e_fail "window $1 not $2 on top"
}

# Client-area positions: the menu "その他" and its item "縮小版"; the compact window's check box
# "常に前面" and its "復帰". The program answers a click only after the events before it, so a
# window on screen after a click shows that it has seen a move made before.
to_compact() {
    e2e_click "$1" 85 10
    e2e_until 20 e2e_menu_open || e2e_fail "the menu その他 did not open"
    e2e_click "$1" 100 58
}
COMPACT_ON_TOP=(22 86)
COMPACT_RETURN=(108 107)

e2e_start_display

# SIGTERM in the main window, after a move.
e2e_start_program
main=$(e2e_wait_window "$MAIN")
move_window "$main" 300 200
main_frame=$(e2e_frame_position "$main")
to_compact "$main"
compact=$(e2e_wait_window "$COMPACT")
e2e_click "$compact" "${COMPACT_RETURN[@]}"
main=$(e2e_wait_window "$MAIN")
kill -TERM "$E2E_PID"
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "SIGTERM: exit status $E2E_STATUS"
stored_at Top Left "$main_frame"
stored Syukusyo=False

# SIGHUP in the compact window, moved and put on top; the next run opens there.
e2e_start_program
main=$(e2e_wait_window "$MAIN")
to_compact "$main"
compact=$(e2e_wait_window "$COMPACT")
move_window "$compact" 500 400
compact_frame=$(e2e_frame_position "$compact")
e2e_click "$compact" "${COMPACT_ON_TOP[@]}"
wait_above "$compact" yes
kill -HUP "$E2E_PID"
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "SIGHUP: exit status $E2E_STATUS"
stored_at Top2 Left2 "$compact_frame"
stored_at Top Left "$main_frame"
stored Syukusyo=True
stored Zenmen=True

# The X server goes away while the compact window, moved again, is in use: the places last
# seen are saved; the toolkit ends the program with status 1.
e2e_start_program
compact=$(e2e_wait_window "$COMPACT")
move_window "$compact" 200 300
compact_frame=$(e2e_frame_position "$compact")
e2e_click "$compact" "${COMPACT_ON_TOP[@]}"
wait_above "$compact" no
kill -TERM "$E2E_XVFB_PID"
e2e_wait_exit
[ "$E2E_STATUS" = 1 ] || e2e_fail "display lost: exit status $E2E_STATUS"
stored_at Top2 Left2 "$compact_frame"
stored Syukusyo=True
stored Zenmen=False
echo "PASS: end of session"
