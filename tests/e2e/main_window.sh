#!/usr/bin/env bash
# The built program on a real X server: with no stored preferences the main window comes up at
# its design position, always-on-top toggles through the menu without moving the window, and
# Escape ends the program with status 0.
source "$(dirname "$0")/../../scripts/lib/display.sh"

e2e_start_display
e2e_start_program
main=$(e2e_wait_window "湿度計算 ( Wetra )")

# With no stored preferences the client area below the menu bar stands 435 twips (29 px) from
# the left and 1005 twips (67 px) from the top of the screen. The controls take 4185 twips
# (279 px) of the window's height; the menu bar is the rest.
read -r x y w h < <(e2e_client_geometry "$main")
[ "$x $((y + h - 279))" = "29 67" ] ||
    e2e_fail "client area below the menu bar at $x,$((y + h - 279)), expected 29,67"
e2e_is_above "$main" && e2e_fail "on top before it was asked to be"

toggle_on_top() {
    # The menu "その他" is the second title of the menu bar; its first item is "常に前面表示".
    e2e_click "$main" 85 10
    e2e_until 20 e2e_menu_open || e2e_fail "the menu その他 did not open"
    e2e_click "$main" 100 38
    e2e_until 20 e2e_not e2e_menu_open || e2e_fail "the menu その他 did not close"
}

toggle_on_top
e2e_until 20 e2e_is_above "$main" || e2e_fail "not on top after 常に前面表示"
[ "$(e2e_client_geometry "$main")" = "$x $y $w $h" ] ||
    e2e_fail "moved or resized by always-on-top: $(e2e_client_geometry "$main")"

toggle_on_top
e2e_until 20 e2e_not e2e_is_above "$main" || e2e_fail "still on top after the second 常に前面表示"
[ "$(e2e_client_geometry "$main")" = "$x $y $w $h" ] ||
    e2e_fail "moved or resized by leaving always-on-top: $(e2e_client_geometry "$main")"

xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after Escape"
echo "PASS: main window"
