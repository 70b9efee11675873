# Shared by the project's scripts: where things are, installing what is missing, building.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${WETRA_BUILD_DIR:-$ROOT/build}

# What building needs, what running needs, and what the tests need besides.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libbenchmark-dev)
RUN_PACKAGES=(qt6-qpa-plugins fonts-ipafont-gothic)
TEST_PACKAGES=(xvfb openbox xdotool x11-utils desktop-file-utils appstream libglib2.0-bin dpkg-dev file clang-14 libclang-rt-14-dev)

say() { printf 'wetra: %s\n' "$*" >&2; }

# Installs those of the named Debian packages that are not installed yet.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { say "please install as root: ${missing[*]}"; exit 1; }
        sudo=(sudo)
    fi
    say "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures once, then builds only what changed.
build() {
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    fi
    cmake --build "$BUILD_DIR"
}
