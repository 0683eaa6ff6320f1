# Installs the Debian packages that building, running and testing need, when missing.
# Sourced by scripts/run and scripts/test.
sondrilla_packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-multimedia-dev libqt6opengl6-dev libgl-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libsqlite3-dev sqlite3
    libbenchmark-dev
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

sondrilla_build() {
    local build_dir="$1"
    # Release keeps the build small and quick; a developer may configure RelWithDebInfo.
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir" -j "$(nproc)"
}
