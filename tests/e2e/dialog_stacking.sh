#!/usr/bin/env bash
# The settings dialogs on a real window manager: with always-on-top on, a dialog that opens
# over the main window stands above it in the window manager's stacking order, transient for
# it, at its design position; it stays on screen when the main window gives way to the compact
# window.
source "$(dirname "$0")/../../scripts/lib/display.sh"

e2e_start_display
e2e_start_program
main=$(e2e_wait_window "湿度計算 ( Wetra )")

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

# Client-area positions: the menu titles "設定" and "その他", the first and second items.
e2e_click "$main" 85 10
sleep 0.5
e2e_click "$main" 100 38
sleep 0.5
e2e_is_above "$main" || e2e_fail "not on top after 常に前面表示"

open_dialog() { # ITEM-Y TITLE: prints the dialog's id once it is on screen
    e2e_click "$main" 20 10
    sleep 0.5
    e2e_click "$main" 60 "$1"
    e2e_wait_window "$2"
}

check_dialog() { # ID NAME X Y
    local id=$1 i
    for i in $(seq 50); do
        above "$id" "$main" && break
        sleep 0.1
    done
    above "$id" "$main" || e2e_fail "the $2 stands below the always-on-top main window:
$(xprop -root _NET_CLIENT_LIST_STACKING)"
    xprop -id "$id" WM_TRANSIENT_FOR | grep -q "# 0x$(printf '%x' "$main")\$" ||
        e2e_fail "the $2 is not transient for the main window: $(xprop -id "$id" WM_TRANSIENT_FOR)"
    read -r x y _ < <(e2e_client_geometry "$id")
    [ "$x $y" = "$3 $4" ] || e2e_fail "the $2 at $x,$y, expected its design position $3,$4"
}

# The client areas' design positions: 5055, 3030 and 4920, 2865 twips.
constants=$(open_dialog 58 "補正気圧・乾湿定数入力")
check_dialog "$constants" "constants dialog" 337 202
hygrometer=$(open_dialog 38 "湿度計選択")
check_dialog "$hygrometer" "hygrometer dialog" 328 191

# "縮小版": the main window goes, the dialogs stay.
e2e_click "$main" 85 10
sleep 0.5
e2e_click "$main" 100 58
e2e_wait_window "湿度計算縮小版" >/dev/null
sleep 0.5
[ -n "$(e2e_find_windows "補正気圧・乾湿定数入力")" ] || e2e_fail "the constants dialog went with the main window"
[ -n "$(e2e_find_windows "湿度計選択")" ] || e2e_fail "the hygrometer dialog went with the main window"

# The compact window's "終了".
e2e_click "$(e2e_wait_window "湿度計算縮小版")" 60 108
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after 終了"
echo "PASS: dialog stacking"
