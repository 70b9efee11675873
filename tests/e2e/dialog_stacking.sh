#!/usr/bin/env bash
# The dialogs on a real window manager: with always-on-top on, every dialog, the help window and
# both message boxes (a failed save, a missing help file) stand above the main window in the
# window manager's stacking order, transient for it; the settings dialogs open at their design
# positions and stay on screen while the main window gives way to the compact window. Trips to
# the compact window and back keep the main window's X window (a window made anew would leave
# its dialogs transient for a window that is gone), and the dialogs above it, also after a click
# on the main window.
source "$(dirname "$0")/../../scripts/lib/display.sh"

# A copy of the program in a directory of its own, which has no help file until the test puts
# one there.
mkdir -p "$E2E_ROOT/bin"
cp "$WETRA_BIN" "$E2E_ROOT/bin/wetra"
HELP_FILE="$(dirname "$WETRA_BIN")/wetra.txt"
[ -f "$HELP_FILE" ] || e2e_fail "no help file beside $WETRA_BIN"
WETRA_BIN="$E2E_ROOT/bin/wetra"

e2e_start_display
e2e_start_program
main=$(e2e_wait_window "湿度計算 ( Wetra )")

no_window() { [ -z "$(e2e_find_windows "$1")" ]; }

# Bottom to top, as the window manager stacks them.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do
        echo $((id))
    done
}
# Succeeds when window $1 stands above window $2.
above() {
    local order
    order=$(stacking)
    local upper lower
    upper=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    lower=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ]
}

# Client-area positions: the menu titles "設定", "その他" and "ヘルプ", and the first and second
# items of a menu.
menu() { # TITLE-X ITEM-Y
    e2e_click "$main" "$1" 10
    e2e_until 20 e2e_menu_open || e2e_fail "the menu at $1 did not open"
    e2e_click "$main" $(($1 + 20)) "$2"
}
menu 85 38
e2e_until 20 e2e_is_above "$main" || e2e_fail "not on top after 常に前面表示"

open_dialog() { # ITEM-Y TITLE: prints the dialog's id once it is on screen
    menu 20 "$1"
    e2e_wait_window "$2"
}

check_over_main() { # ID NAME
    local id=$1 i
    for i in $(seq 50); do
        above "$id" "$main" && break
        sleep 0.1
    done
    above "$id" "$main" || e2e_fail "the $2 stands below the always-on-top main window:
$(xprop -root _NET_CLIENT_LIST_STACKING)"
    xprop -id "$id" WM_TRANSIENT_FOR | grep -q "# 0x$(printf '%x' "$main")\$" ||
        e2e_fail "the $2 is not transient for the main window: $(xprop -id "$id" WM_TRANSIENT_FOR)"
}

check_dialog() { # ID NAME X Y
    local x y
    check_over_main "$1" "$2"
    read -r x y _ < <(e2e_client_geometry "$1")
    [ "$x $y" = "$3 $4" ] || e2e_fail "the $2 at $x,$y, expected its design position $3,$4"
}

# The client areas' design positions: 5055, 3030 and 4920, 2865 twips.
constants=$(open_dialog 58 "補正気圧・乾湿定数入力")
check_dialog "$constants" "constants dialog" 337 202
hygrometer=$(open_dialog 38 "湿度計選択")
check_dialog "$hygrometer" "hygrometer dialog" 328 191

# "縮小版" and "復帰", three times: the main window goes, the dialogs stay, the compact window
# comes on top as the same X window each time, and the main window comes back as the same X
# window, on top, under its dialogs.
for trip in 1 2 3; do
    menu 85 58
    compact=$(e2e_wait_window "湿度計算縮小版")
    [ "$trip" = 1 ] && first_compact=$compact
    [ "$compact" = "$first_compact" ] ||
        e2e_fail "trip $trip: the compact window came as window $compact, not $first_compact"
    e2e_until 20 e2e_is_above "$compact" || e2e_fail "trip $trip: the compact window is not on top"
    sleep 0.5
    [ -n "$(e2e_find_windows "補正気圧・乾湿定数入力")" ] ||
        e2e_fail "the constants dialog went with the main window"
    [ -n "$(e2e_find_windows "湿度計選択")" ] || e2e_fail "the hygrometer dialog went with the main window"
    # The compact window's "復帰".
    e2e_click "$compact" 108 106
    back=$(e2e_wait_window "湿度計算 ( Wetra )")
    [ "$back" = "$main" ] || e2e_fail "trip $trip: the main window came back as window $back, not $main"
    e2e_until 20 e2e_is_above "$main" ||
        e2e_fail "trip $trip: the main window is not on top after 復帰"
    check_over_main "$constants" "constants dialog after trip $trip"
    check_over_main "$hygrometer" "hygrometer dialog after trip $trip"
done
e2e_click "$main" 120 150
sleep 0.5
check_over_main "$constants" "constants dialog after a click on the main window"
check_over_main "$hygrometer" "hygrometer dialog after a click on the main window"
# Chosen again from the menu, the open dialog comes to the front and takes the keys.
[ "$(open_dialog 58 "補正気圧・乾湿定数入力")" = "$constants" ] ||
    e2e_fail "choosing the constants dialog again showed another window"
check_over_main "$constants" "constants dialog chosen again"
active() { xprop -root _NET_ACTIVE_WINDOW | grep -q "# 0x$(printf '%x' "$1")\$"; }
e2e_until 20 active "$constants" ||
    e2e_fail "the constants dialog chosen again is not the active window: $(xprop -root _NET_ACTIVE_WINDOW)"

# The help command without a help file beside the program: its message box.
menu 140 38
box=$(e2e_wait_window "wetra")
check_over_main "$box" "missing-help message box"
xdotool windowactivate --sync "$box" key Return
e2e_until 20 no_window "wetra" || e2e_fail "the message box stays after Return"

cp "$HELP_FILE" "$E2E_ROOT/bin/wetra.txt"
menu 140 38
check_over_main "$(e2e_wait_window "ヘルプ")" "help window"
menu 140 58
check_over_main "$(e2e_wait_window "湿度計算")" "version dialog"

# The constants dialog's OK with a directory where wetra.dat was: its save fails and says so.
rm -f "$E2E_WORK/wetra.dat"
mkdir "$E2E_WORK/wetra.dat"
xdotool windowactivate --sync "$constants" key Return
box=$(e2e_wait_window "wetra")
check_over_main "$box" "failed-save message box"
xdotool windowactivate --sync "$box" key Return
e2e_until 20 no_window "wetra" || e2e_fail "the message box stays after Return"

# "縮小版", then the compact window's "終了".
menu 85 58
e2e_click "$(e2e_wait_window "湿度計算縮小版")" 60 108
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after 終了"
echo "PASS: dialog stacking"
