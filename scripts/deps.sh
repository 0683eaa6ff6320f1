# The Debian packages that building, running and testing need, and the configure and build
# steps both README commands share. Sourced by scripts/run, scripts/test and .ci/run;
# scripts/check-deps proves that this list holds everything the build loads.
sondrilla_packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-multimedia-dev libgl-dev
    # Qt Charts loads Qt OpenGL's CMake package, and qt6-charts-dev does not bring it.
    libqt6opengl6-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libsqlite3-dev sqlite3
    libbenchmark-dev
    # The print tests render each printed PDF page with pdftoppm and measure the faces on it.
    poppler-utils
    # The layout check of every C++ file (scripts/check-format).
    clang-format
)

sondrilla_install_deps() {
    local missing=() p
    for p in "${sondrilla_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs; all cores otherwise.
sondrilla_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# sondrilla_configure <folder> [cmake option...]: the build type is chosen only when the
# folder is configured for the first time (Release, or SONDRILLA_BUILD_TYPE), so that a
# developer's own `cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo build` stays.
sondrilla_configure() {
    local build_dir="$1" first=()
    shift
    [ -f "$build_dir/CMakeCache.txt" ] || first=(-DCMAKE_BUILD_TYPE="${SONDRILLA_BUILD_TYPE:-Release}")
    cmake -S . -B "$build_dir" -G Ninja "${first[@]}" "$@" >/dev/null
}

# sondrilla_build <folder> [target...]: every target when none is named.
sondrilla_build() {
    local build_dir="$1" target args=()
    shift
    for target in "$@"; do args+=(--target "$target"); done
    sondrilla_configure "$build_dir"
    cmake --build "$build_dir" -j "$(sondrilla_jobs)" "${args[@]}"
}
