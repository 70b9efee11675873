# The release build that the measuring scripts share (build-release), with the benchmarks and
# without the tests, configured once.
RELEASE_DIR=${WETRA_RELEASE_BUILD_DIR:-$ROOT/build-release}

release_build() {
    BUILD_DIR=$RELEASE_DIR build_quietly -DCMAKE_BUILD_TYPE=Release -DWETRA_BUILD_TESTS=OFF \
        -DWETRA_BUILD_BENCH=ON
}
