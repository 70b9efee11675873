#!/usr/bin/env bash
# The built program on a desktop without a Japanese font says so in one line on standard error
# (its windows still open, their texts as boxes); with one, it says nothing of fonts.
source "$(dirname "$0")/../../scripts/lib/display.sh"

MAIN="湿度計算 ( Wetra )"
NOTICE="wetra: no installed font has the Japanese characters of the windows, which show as boxes; install a Japanese font (on Debian the package fonts-ipafont-gothic)"

run_until_escape() { # the program under the environment given, ended as the user ends it
    (cd "$E2E_WORK" && HOME="$E2E_HOME" XDG_CONFIG_HOME="$E2E_HOME/.config" \
        QT_QPA_PLATFORM=xcb exec env "$@" "$WETRA_BIN") >"$E2E_ROOT/program.log" 2>&1 &
    E2E_PID=$!
    e2e_track "$E2E_PID"
    main=$(e2e_wait_window "$MAIN")
    xdotool windowactivate --sync "$main" key Escape
    e2e_wait_exit
    [ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
}

e2e_start_display

# Fonts from the fonts of this system that have no Japanese, or none at all.
mkdir -p "$E2E_ROOT/fonts" "$E2E_ROOT/font-cache"
for font in /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
    [ -f "$font" ] && ln -s "$font" "$E2E_ROOT/fonts/"
done
cat >"$E2E_ROOT/fonts.conf" <<EOT
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$E2E_ROOT/fonts</dir><cachedir>$E2E_ROOT/font-cache</cachedir></fontconfig>
EOT
run_until_escape FONTCONFIG_FILE="$E2E_ROOT/fonts.conf"
said=$(grep -v '^QStandardPaths' "$E2E_ROOT/program.log" || true)
[ "$said" = "$NOTICE" ] || e2e_fail "without a Japanese font the program said
${said:-nothing}"

run_until_escape
! grep -q font "$E2E_ROOT/program.log" || e2e_fail "with the Japanese fonts the program said
$(cat "$E2E_ROOT/program.log")"
echo "PASS: fonts"
