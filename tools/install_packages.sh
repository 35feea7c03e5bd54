# Sourced by ./play and ./check: the Debian 12 packages that they need, and the function that installs them.

game_packages=(
    clang-19 cmake ninja-build ccache mold pkg-config python3 python3-fonttools openssl fontconfig ca-certificates
    qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools
    qt6-svg-dev qt6-qpa-plugins
    qml6-module-qtquick qml6-module-qtquick-shapes qml6-module-qtquick-layouts qml6-module-qtquick-window
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript libgl1-mesa-dri xdg-utils
    libsdl2-mixer-dev libsqlite3-dev nlohmann-json3-dev libpugixml-dev libssl-dev zlib1g-dev libfmt-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev libxcb1-dev fonts-inter fonts-noto-cjk
)
check_packages=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 xvfb xauth xdotool valgrind)

install_packages() {
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        command -v clang++-19 >/dev/null && command -v cmake >/dev/null && return
        echo "Orvanta installs its packages only on Debian 12. Install your system's counterparts of these, then try again:" >&2
        echo "  $*" >&2
        exit 1
    fi

    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "sudo is missing; install the packages above as root." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
