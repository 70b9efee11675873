#!/usr/bin/env bash
# A display of two X screens, 1024x768 and 1920x1080, each a desktop of its own from 0,0. A
# stored spot that lies on the larger screen only (1500,900) is off the window's own screen:
# the main window comes wholly onto the 1024x768 screen it is on, and the exit stores where its
# frame then stands.
E2E_XVFB_SCREENS="-screen 0 1024x768x24 -screen 1 1920x1080x24"
source "$(dirname "$0")/../../scripts/lib/display.sh"

MAIN="湿度計算 ( Wetra )"
STORE="$E2E_HOME/.config/Wetra/Wetra.conf"

e2e_start_display
mkdir -p "$(dirname "$STORE")"
# 900 and 1500 pixels are 13500 and 22500 twips.
printf '[Option]\nTop=13500\nLeft=22500\nTop2=4500\nLeft2=6000\nZenmen=False\nSyukusyo=False\n' \
    >"$STORE"
e2e_start_program
main=$(e2e_wait_window "$MAIN")
read -r _ _ client_width client_height < <(e2e_client_geometry "$main")
read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | grep -o '= .*' | tr -d '=,')
frame_width=$((client_width + left + right)) frame_height=$((client_height + top + bottom))
# The frame wholly on the 1024x768 screen, once the window manager has framed it.
for i in $(seq 50); do
    read -r x y < <(e2e_frame_position "$main")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + frame_width)) -le 1024 ] &&
        [ $((y + frame_height)) -le 768 ] && break
    sleep 0.1
done
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + frame_width)) -le 1024 ] &&
    [ $((y + frame_height)) -le 768 ] ||
    e2e_fail "frame ${frame_width}x${frame_height} at $x,$y is not wholly on the 1024x768 screen"
sleep 2.5
read -r x y < <(e2e_frame_position "$main")
xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
grep -qx "Top=$((y * 15))" "$STORE" && grep -qx "Left=$((x * 15))" "$STORE" ||
    e2e_fail "the frame stood at $x,$y, the store holds: $(cat "$STORE")"
echo "PASS: two X screens"
