#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Silent when everything is present; otherwise installs the missing ones as root,
# or through sudo when run as another user.
set -euo pipefail

packages=(
    cmake make g++                                   # native build of the core
    googletest                                       # /usr/src/googletest, built for both targets
    zlib1g-dev libz-mingw-w64-dev                    # zlib, natively and for Windows: icon images
    gcc-mingw-w64-i686-posix g++-mingw-w64-i686-posix  # the Windows cross compiler
    wine wine32:i386                                 # runs the Windows binaries
    fonts-wine                                       # Wine's own fonts: the caption buttons' symbols
    xvfb xauth                                       # a display for Wine when none is set
    tcl                                              # tclsh, the benchmark's reference
    clang                                            # libFuzzer and its sanitizers (make fuzz)
    nsis                                             # makensis: the installer (make dist)
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
# wine32 comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
# apt's progress goes to a log that is shown only when something fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update -qq &&
       "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
           apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "install-deps: installation failed" >&2
    exit 1
fi
