# What the project's scripts share: installing packages, fetching JUCE, building a preset. Sourced, not run.

set -euo pipefail
shopt -s inherit_errexit

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
deps=$root/.deps

juce_version=8.0.6

linux_packages=(
    g++ cmake ninja-build pkg-config dpkg-dev patch xz-utils
    libfreetype-dev libfontconfig-dev libjpeg-dev libpng-dev zlib1g-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev libxtst-dev
    libbenchmark-dev libgmock-dev libgtest-dev
)

fail()
{
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# quietly DESCRIPTION COMMAND...: shows the command's output only if it fails.
quietly()
{
    local description=$1 output
    shift
    output=$("$@" 2>&1) || { echo "$output" >&2; fail "could not $description"; }
}

as_root()
{
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

update_package_lists()
{
    quietly "update the package lists" as_root apt-get update
}

install_packages()
{
    local package missing=()

    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    update_package_lists
    quietly "install them" as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

debian_mirror()
{
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Codename: bookworm' | sed -n 1p
}

# apt-get with a state of its own, so that Debian 13's packages can be downloaded without the system learning of them.
private_apt()
{
    apt-get -o "Dir::Etc::SourceList=$deps/apt/sources.list" -o "Dir::Etc::SourceParts=$deps/apt/parts" \
            -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache=$deps/apt/cache" -o Acquire::Retries=3 "$@"
}

update_private_apt()
{
    local mirror signed='[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]'

    [[ -n $(debian_mirror) ]] || update_package_lists
    mirror=$(debian_mirror)
    [[ -n $mirror ]] || fail "apt knows no Debian 12 mirror"

    mkdir -p "$deps"/apt/{parts,lists/partial,cache/archives/partial}
    printf '%s\n' "deb $signed $mirror trixie main" \
                  "deb-src $signed $mirror trixie main" \
                  "deb-src $signed $mirror bookworm main" > "$deps/apt/sources.list"

    quietly "read Debian 13's package lists" private_apt update --error-on=any
}

# fetch_source PACKAGE/SUITE FOLDER: unpacks a source package, with Debian's patches applied, as FOLDER.
fetch_source()
{
    local package=$1 folder=$2

    rm -rf "$folder" "$folder.download"
    mkdir -p "$folder.download"
    (cd "$folder.download" && quietly "download $package" private_apt source "$package")
    mv "$folder.download"/*/ "$folder"
    rm -r "$folder.download"
}

# make_once FOLDER FUNCTION INPUT...: calls FUNCTION FOLDER INPUT..., unless FOLDER was made from these very inputs.
make_once()
{
    local folder=$1 recipe=$2 fingerprint
    shift 2
    fingerprint=$({ declare -f "$recipe"; cat "$@"; } | sha256sum)

    [[ -f $folder/.made-from && $(<"$folder/.made-from") == "$fingerprint" ]] && return 0

    "$recipe" "$folder" "$@"
    echo "$fingerprint" > "$folder/.made-from"
}

# fetch_juce FOLDER PATCH...
fetch_juce()
{
    local folder=$1 patch
    shift

    echo "Fetching JUCE $juce_version"
    update_private_apt
    fetch_source juce/trixie "$folder"
    grep -q "^project(JUCE VERSION $juce_version " "$folder/CMakeLists.txt" ||
        fail "Debian 13 no longer has JUCE $juce_version, for which our patches are written"

    for patch in "$@"; do
        # JUCE's files end their lines with CR LF; our patches don't.
        sed -n 's|^+++ b/||p' "$patch" | (cd "$folder" && xargs sed -i 's/\r$//')
        quietly "apply $(basename "$patch")" patch --directory "$folder" --strip 1 --fuzz 0 --input "$patch"
    done

    # With the archive's dates, a file whose patch was withdrawn would look older than its object file.
    find "$folder/modules" -type f -exec touch {} +
}

set_up_linux()
{
    install_packages "${linux_packages[@]}"
    make_once "$deps/juce" fetch_juce "$root"/cmake/patches/*.patch
}

# build PRESET [TARGET...]
build()
{
    local preset=$1 manifest=$root/build/$1/build.ninja
    shift

    # Configuring makes JUCE embed the resources anew, so it is not done without need.
    if [[ ! $manifest -nt $root/CMakePresets.json ]]; then
        echo "Configuring and building '$preset'; the first time takes a few minutes"
        quietly "configure '$preset'" cmake -S "$root" --preset "$preset"
    fi

    cmake --build "$root/build/$preset" ${1:+--target "$@"} > "$root/build/$preset/build.log" 2>&1 ||
        { cat "$root/build/$preset/build.log" >&2; fail "could not build '$preset'"; }
}

# with_display COMMAND...: runs it on a virtual screen of its own, even on a desktop, as the tests move the mouse.
with_display()
{
    install_packages xvfb xauth
    xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24 -noreset' "$@"
}

# bundle_of PRESET: where its build leaves KARVENTO.vst3.
bundle_of()
{
    echo "$root/build/$1/KARVENTO_artefacts/Release/VST3/KARVENTO.vst3"
}
