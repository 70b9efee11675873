#!/usr/bin/env bash
# The built program in a session with Wayland alone (weston's headless compositor, no X
# server): it opens on Wayland by itself, and its exit keeps the window positions stored from
# a session under X11, which a Wayland client is never told; without Qt's Wayland plugin the
# start ends with one line that names the package to install. No input reaches a headless
# compositor, so the exit button is pressed through the accessibility bus.
[ -n "${WETRA_E2E_SESSION_BUS:-}" ] ||
    exec env WETRA_E2E_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/../../scripts/lib/display.sh"
unset DISPLAY

export XDG_RUNTIME_DIR="$E2E_ROOT/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wetra-e2e
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$E2E_ROOT/weston.log" 2>&1 &
e2e_track "$!"
for i in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || e2e_fail "weston did not start: $(cat "$E2E_ROOT/weston.log")"

e2e_start_accessibility_bus

# Started as from a Wayland desktop: no platform chosen, no X display.
start_on_wayland() {
    (cd "$E2E_WORK" && HOME="$E2E_HOME" XDG_CONFIG_HOME="$E2E_HOME/.config" \
        exec env -u QT_QPA_PLATFORM "$@" "$WETRA_BIN") >"$E2E_ROOT/program.log" 2>&1 &
    E2E_PID=$!
    e2e_track "$E2E_PID"
}

store="$E2E_HOME/.config/Wetra/Wetra.conf"
mkdir -p "$(dirname "$store")"
printf '[Option]\r\nTop=1005\r\nLeft=2010\r\nTop2=3000\r\nLeft2=4000\r\nZenmen=False\r\nSyukusyo=False\r\n' >"$store"
kept=$(cat "$store")
inode=$(stat -c %i "$store")

start_on_wayland
/usr/bin/python3 "$(dirname "$0")/atspi_press.py" "$E2E_PID" "push button" 終了 30 ||
    e2e_fail "the exit button did not come up on the accessibility bus"
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
# A save writes beside and renames: a new file, with the positions it was given.
[ "$(stat -c %i "$store")" != "$inode" ] || e2e_fail "the exit did not save the store"
[ "$(cat "$store")" = "$kept" ] || e2e_fail "the exit under Wayland changed the store to
$(cat "$store")"

# Qt's plugin folder replaced by an empty one in a mount namespace of its own (as root, or
# where the kernel lets a user make one).
plugins=$( (ls -d /usr/lib/*/qt6/plugins/platforms /usr/lib/qt6/plugins/platforms 2>/dev/null || true) | head -n 1)
mkdir "$E2E_ROOT/no-plugins"
hide=(unshare -m)
[ "$(id -u)" -eq 0 ] || hide=(unshare -r -m)
if [ -n "$plugins" ] && "${hide[@]}" true 2>/dev/null; then
    message=$(cd "$E2E_WORK" && HOME="$E2E_HOME" "${hide[@]}" sh -c \
        'mount --bind "$1" "$2" && exec env -u QT_QPA_PLATFORM "$3"' sh \
        "$E2E_ROOT/no-plugins" "$plugins" "$WETRA_BIN" 2>&1) && status=0 || status=$?
    [ "$status" = 1 ] || e2e_fail "status $status without the Wayland plugin: $message"
    [ "$(wc -l <<<"$message")" = 1 ] && grep -q 'qt6-wayland' <<<"$message" ||
        e2e_fail "without the Wayland plugin the program said: $message"
else
    echo "no mount namespace here: the start without the Wayland plugin is not tried"
fi
echo "PASS: wayland"
