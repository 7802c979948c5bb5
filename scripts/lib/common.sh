# shellcheck shell=bash
# Shared by the scripts and CI: sourced, never run. Each function says what it does before it does it.

MIRUFO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

say() {
    printf '==> %s\n' "$*" >&2
}

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Parallel jobs: the machine's cores, at most 8, unless MIRUFO_JOBS says otherwise.
mirufo_jobs() {
    if [[ -n "${MIRUFO_JOBS:-}" ]]; then
        [[ "$MIRUFO_JOBS" =~ ^[1-9][0-9]*$ ]] || fail "MIRUFO_JOBS must be a positive number, not '$MIRUFO_JOBS'"
        echo "$MIRUFO_JOBS"
        return
    fi
    local cores
    cores="$(nproc 2>/dev/null || echo 2)"
    echo $((cores < 8 ? cores : 8))
}

# The packages of scripts/packages.txt, without comments and blank lines.
mirufo_package_list() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' "$MIRUFO_ROOT/scripts/packages.txt" | grep -v '^$'
}

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [[ "$(id -u)" == 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "installing packages needs root; run this as root or install sudo"
    fi
}

# Installs the listed packages that are not installed yet, and nothing else.
mirufo_install_packages() {
    local missing=() package status
    while read -r package; do
        status="$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)"
        [[ "$status" == installed ]] || missing+=("$package")
    done < <(mirufo_package_list)
    if ((${#missing[@]} == 0)); then
        say "all Debian packages of scripts/packages.txt are installed"
        return
    fi
    say "installing ${#missing[@]} missing Debian packages: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds a preset (release or asan), with any targets given.
mirufo_build() {
    local preset="$1"
    shift
    local jobs
    jobs="$(mirufo_jobs)"
    say "configuring the $preset build"
    (cd "$MIRUFO_ROOT" && cmake --preset "$preset")
    say "building $preset with $jobs jobs${*:+ (targets: $*)}"
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    (cd "$MIRUFO_ROOT" && cmake --build --preset "$preset" -j "$jobs" "${targets[@]}")
}

# Runs a preset's tests, with any further ctest arguments.
mirufo_run_tests() {
    local preset="$1"
    shift
    local jobs
    jobs="$(mirufo_jobs)"
    say "running the $preset tests with $jobs jobs"
    (cd "$MIRUFO_ROOT" && ctest --preset "$preset" -j "$jobs" "$@")
}
