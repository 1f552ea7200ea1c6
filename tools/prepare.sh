# Shared by ./play and ./check: installs the Debian packages that are missing, and builds.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold
    qt6-base-dev qt6-declarative-dev qt6-qpa-plugins qt6-quick3d-dev qt6-shadertools-dev qt6-multimedia-dev
    qml6-module-qtquick{,-controls,-layouts,-shapes,-templates,-window} qml6-module-qtqml-workerscript
    qml6-module-quick3d{,-helpers,-particles3d} libgl-dev libgl1-mesa-dri
    libbullet-dev librecast-dev libglm-dev libfmt-dev rapidjson-dev
    fonts-inter fonts-noto-color-emoji fonts-materialdesignicons-webfont
    libgtest-dev libgmock-dev libbenchmark-dev
)
CHECK_PACKAGES=(clang-format python3 xvfb xauth pulseaudio)

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this script needs Debian 12. Elsewhere, install the equivalents of
  $*
and run: cmake --preset default && cmake --build build"

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "packages are missing and there is no sudo. As root, run:
  apt-get install ${missing[*]}"
        echo "Packages are missing, and installing them needs root: asking sudo."
        sudo -v || fail "packages are missing and sudo would not run apt-get for you. As root, run:
  apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "The package lists could not be refreshed; trying those at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed. Is this Debian 12, with its package mirror in reach?"
}

# build PRESET [TARGET]
build() {
    local log
    log=$(cmake --preset "$1" 2>&1) || fail "CMake could not set up the build:
$log"
    cmake --build --preset "$1" ${2:+--target "$2"} || fail "the build failed; the compiler's message is above."
}
