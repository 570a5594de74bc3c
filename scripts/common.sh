# Shared by the scripts beside it. It leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# For the sanitized build: it shares what the packer has rendered, and forgives the system's libraries their leaks.
export BRISOLET_PACK_CACHE=${BRISOLET_PACK_CACHE:-$PWD/build/pack-cache}
export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp:print_suppressions=0

# Installs what is missing of one section of packages.txt.
install_packages() {
    local package missing=() sudo=()
    for package in $(awk -v want="[$1]" '/^\[/ { on = $0 == want; next } on && !/^#/' scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here; assuming that the equivalents of these are installed: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    install_packages build
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$folder" "$@"
}
