# Driving the program's windows as a user does, for the scripts that take its pictures and the
# bytes it keeps (window-shots, kept-bytes). Source scripts/lib/display.sh first.
#
#   drive_start_focus_sink         a small window in the screen's bottom right corner (see below)
#   drive_settle                   lets the program and the window manager finish what they do
#   drive_menu ID MENU ITEM        picks the ITEMth item (from 1) of the MENUth menu (from 0) of
#                                  the main window's menu bar, with the keys a user would press
#   drive_shoot ID FILE            the window's client area, without its frame, as a PNG
#
# A text box with the focus blinks its insertion point, and a picture taken at a random moment
# would show it or not. Before a picture the focus goes to the focus sink, an ordinary X window
# far from the program's windows, so every window of the program is inactive and shows no
# insertion point; the mouse pointer rests on the sink, so that no control shows a hover look or
# a tooltip.

DRIVE_SINK=

drive_start_focus_sink() {
    xev -geometry 16x16+1256+992 -name wetra-focus-sink >/dev/null 2>&1 &
    e2e_track "$!"
    DRIVE_SINK=$(e2e_wait_window "wetra-focus-sink")
}

drive_settle() {
    sleep "${1:-0.8}"
}

drive_defocus() {
    xdotool windowactivate --sync "$DRIVE_SINK" 2>/dev/null || xdotool windowactivate "$DRIVE_SINK"
    xdotool mousemove --sync 1264 1000
    drive_settle 0.5
}

drive_menu() {
    local id=$1 rights=$2 downs=$3 i
    xdotool windowactivate --sync "$id"
    drive_settle 0.3
    # The first title of the menu bar, "設定", stands at its left end.
    e2e_click "$id" 20 10
    drive_settle 0.4
    for ((i = 0; i < rights; i++)); do
        xdotool key Right
        drive_settle 0.2
    done
    # A menu opened by a click has no item highlighted yet; one reached with Right has its first.
    if [ "$rights" -gt 0 ]; then downs=$((downs - 1)); fi
    for ((i = 0; i < downs; i++)); do
        xdotool key Down
        drive_settle 0.1
    done
    xdotool key Return
}

drive_shoot() {
    local id=$1 file=$2 x y w h
    drive_defocus
    read -r x y w h < <(e2e_client_geometry "$id")
    # Without the date and time chunks, the same pixels are the same bytes.
    import -window root -crop "${w}x${h}+${x}+${y}" +repage \
        -define png:exclude-chunks=date,time "$file"
}
