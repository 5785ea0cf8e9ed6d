# shellcheck shell=bash
# Sourced by the checks written in shell. Moves into a throwaway home below the working folder.
set -euo pipefail

HOME=$(mktemp -d "$PWD/home.XXXXXX")
trap 'rm -rf "$HOME"' EXIT
export DISPLAY=none # without any, JUCE would try the first one
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
cd "$HOME"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
