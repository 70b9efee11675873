#!/usr/bin/env bash
# The program as `cmake --install` leaves it in a fresh prefix: the program and its help file
# together with a link in bin/, a valid menu entry and metainfo, the icon in every size; started
# through the link on a real X server it finds its help file, its windows carry the icon (the
# compact window excepted), and the menu entry starts it in the home directory.
source "$(dirname "$0")/../../scripts/lib/display.sh"
: "${WETRA_BUILD_DIR:?}" "${WETRA_APP_ID:?}" "${CMAKE_COMMAND:=cmake}"

# A space in the prefix: the menu entry must quote the path it starts.
prefix="$E2E_ROOT/install prefix"
"$CMAKE_COMMAND" --install "$WETRA_BUILD_DIR" --prefix "$prefix" >"$E2E_ROOT/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(tail -n 5 "$E2E_ROOT/install.log")"

[ "$(readlink "$prefix/bin/wetra")" = ../lib/wetra/wetra ] ||
    e2e_fail "bin/wetra is not the relative link ../lib/wetra/wetra"
[ -x "$prefix/lib/wetra/wetra" ] || e2e_fail "no program in lib/wetra"
[ -s "$prefix/lib/wetra/wetra.txt" ] || e2e_fail "no help file beside the program"
[ "$(readlink "$prefix/bin/wetra-calc")" = ../lib/wetra/wetra-calc ] ||
    e2e_fail "bin/wetra-calc is not the relative link ../lib/wetra/wetra-calc"
[ "$("$prefix/bin/wetra-calc" -5 -6.5)" = 65.6 ] || e2e_fail "the installed wetra-calc -5 -6.5"
[ -s "$prefix/share/man/man1/wetra-calc.1.gz" ] || e2e_fail "no manual page for wetra-calc"
[ -s "$prefix/share/man/man1/wetra.1.gz" ] || e2e_fail "no manual page for wetra"
# wetra(1) names the help file under this prefix, as roff writes a path ("-" as "\-").
zcat "$prefix/share/man/man1/wetra.1.gz" |
    grep -qxF ".I \"${prefix//-/\\-}/lib/wetra/wetra.txt\"" ||
    e2e_fail "wetra(1) does not name $prefix/lib/wetra/wetra.txt: $(zcat "$prefix/share/man/man1/wetra.1.gz" | grep -F wetra.txt)"
[ -s "$prefix/share/doc/wetra/copyright" ] || e2e_fail "no copyright file"
"$(dirname "$0")/runpath.sh" "$prefix" >"$E2E_ROOT/runpath.log" 2>&1 ||
    e2e_fail "$(cat "$E2E_ROOT/runpath.log")"

# The width and height of a PNG stand big-endian in bytes 16 to 23.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ print ($1*16777216 + $2*65536 + $3*256 + $4) "x" ($5*16777216 + $6*65536 + $7*256 + $8) }'
}
icons="$prefix/share/icons/hicolor"
for size in 16 32 48 256; do
    png="$icons/${size}x${size}/apps/$WETRA_APP_ID.png"
    [ -f "$png" ] || e2e_fail "no ${size}-pixel icon"
    [ "$(png_size "$png")" = "${size}x${size}" ] ||
        e2e_fail "the ${size}-pixel icon is $(png_size "$png")"
done
[ -f "$icons/scalable/apps/$WETRA_APP_ID.svg" ] || e2e_fail "no scalable icon"

entry="$prefix/share/applications/$WETRA_APP_ID.desktop"
desktop-file-validate "$entry" || e2e_fail "desktop-file-validate rejects the menu entry"
grep -qx "Icon=$WETRA_APP_ID" "$entry" || e2e_fail "the menu entry names another icon"
appstreamcli validate --no-net "$prefix/share/metainfo/$WETRA_APP_ID.metainfo.xml" \
    >"$E2E_ROOT/metainfo.log" 2>&1 || e2e_fail "metainfo: $(cat "$E2E_ROOT/metainfo.log")"

# The sizes of the icon the window carries, as the window manager reads them.
icon_sizes() {
    xprop -len 100000000 -id "$1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
        tr -d 'Icon() ' | tr '\n' ' '
}
ours="16x16 32x32 48x48 "

e2e_start_display
export WETRA_BIN="$prefix/bin/wetra"
e2e_start_program
main=$(e2e_wait_window "湿度計算 ( Wetra )")
[ "$(icon_sizes "$main")" = "$ours" ] || e2e_fail "main window icon: $(icon_sizes "$main")"

# The menu "ヘルプ" is the third title of the menu bar; its first item is "ヘルプ". The help
# window comes up, or the message box "wetra" saying that the help file was not found.
e2e_click "$main" 140 10
e2e_until 20 e2e_menu_open || e2e_fail "the menu did not open"
e2e_click "$main" 170 38
help=
deadline=$((SECONDS + 10))
while [ -z "$help" ]; do
    [ -n "$(e2e_find_windows wetra)" ] && e2e_fail "the installed program did not find its help file"
    help=$(e2e_find_windows "ヘルプ" | head -n 1)
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no help window within 10 s"
done
[ "$(icon_sizes "$help")" = "$ours" ] || e2e_fail "help window icon: $(icon_sizes "$help")"

# The second item of "ヘルプ" is "ﾊﾞｰｼﾞｮﾝ情報".
e2e_click "$main" 140 10
e2e_until 20 e2e_menu_open || e2e_fail "the menu did not open"
e2e_click "$main" 170 60
version=$(e2e_wait_window "湿度計算")
[ "$(icon_sizes "$version")" = "$ours" ] || e2e_fail "version dialog icon: $(icon_sizes "$version")"

xdotool windowactivate --sync "$main" key Escape
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after Escape"

# Started from the menu entry by a desktop's own launcher, from / as a menu may leave it.
(cd / && HOME="$E2E_HOME" XDG_CONFIG_HOME="$E2E_HOME/.config" QT_QPA_PLATFORM=xcb \
    gio launch "$entry") >"$E2E_ROOT/launch.log" 2>&1 || e2e_fail "gio launch: $(cat "$E2E_ROOT/launch.log")"
main=$(e2e_wait_window "湿度計算 ( Wetra )")
pid=$(xdotool getwindowpid "$main")
e2e_track "$pid"
[ "$(readlink "/proc/$pid/cwd")" = "$(cd "$E2E_HOME" && pwd -P)" ] ||
    e2e_fail "started from the menu in $(readlink "/proc/$pid/cwd"), not in the home directory"

# The compact window has no icon of its own. (Openbox gives a window without one its default
# 48-pixel icon, so the test is that it is not ours.)
e2e_click "$main" 85 10
e2e_until 20 e2e_menu_open || e2e_fail "the menu did not open"
e2e_click "$main" 100 60
compact=$(e2e_wait_window "湿度計算縮小版")
[ "$(icon_sizes "$compact")" != "$ours" ] || e2e_fail "the compact window carries the icon"
echo "PASS: installed program"
