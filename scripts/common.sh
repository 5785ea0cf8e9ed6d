# shellcheck shell=bash
# Sourced by the scripts beside it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# JUCE's package brings the libraries that JUCE itself needs.
# shellcheck disable=SC2034
build_packages=(cmake g++ juce-modules-source libxcursor-dev ninja-build pkg-config)

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { echo "$output" >&2 && exit 1; }
}

# Installs those of the given Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}"
    quietly "${as_root[@]}" apt-get update
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than fit in memory: JUCE's largest files take well over a gigabyte each to compile.
jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1800000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo)

# Configures and builds a CMake preset.
build() {
    (cd "$root" && cmake --preset "$1" && cmake --build --parallel "$jobs" --preset "$1")
}
