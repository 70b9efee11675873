# The release build that the measuring scripts share (build-release), configured once.
RELEASE_DIR=${WETRA_RELEASE_BUILD_DIR:-$ROOT/build-release}

release_build() {
    if [ ! -f "$RELEASE_DIR/build.ninja" ]; then
        cmake -S "$ROOT" -B "$RELEASE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DWETRA_BUILD_TESTS=OFF >/dev/null
    fi
    cmake --build "$RELEASE_DIR" >/dev/null
}
