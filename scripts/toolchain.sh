# shellcheck shell=bash
# Installs what the build needs on Debian 12. Sourced by ./dev.

source "$(dirname "${BASH_SOURCE[0]}")/messages.sh"

CACHE=${ZO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentrava-ruzorevir}
MINGW=x86_64-w64-mingw32

NATIVE_PACKAGES=(g++ cmake ninja-build ccache libboost1.81-dev nlohmann-json3-dev libfmt-dev libgtest-dev libgmock-dev)

PACKAGES=(
    "${NATIVE_PACKAGES[@]}" make clang-format dpkg-dev xz-utils googletest
    g++-mingw-w64-x86-64-posix
    wine wine64 xvfb xauth openbox xdotool fonts-noto-cjk fonts-symbola imagemagick curl openssl
)

# Debian strips the bundled image libraries from wxWidgets, and the program needs none of the rest.
WX_OPTIONS=(
    --host="$MINGW" --disable-shared --disable-debug_flag --disable-precomp-headers --enable-accessibility
    --without-{libpng,libjpeg,libtiff,expat,zlib,regex,liblzma,opengl,nanosvg}
    --disable-{svg,html,xrc,aui,ribbon,propgrid,stc,richtext,mediactrl,webview,webrequest,sockets}
    --disable-{help,htmlhelp,mshtmlhelp,tests}
    CC="$MINGW-gcc-posix" CXX="$MINGW-g++-posix"
    CFLAGS="-ffunction-sections" CXXFLAGS="-ffunction-sections"
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    mkdir -p "$CACHE"
    logged "$CACHE/apt.log" as_root apt-get update
    logged "$CACHE/apt.log" as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

# Unpacks a Debian source package into the current folder, leaving the system's apt set-up as it is.
fetch_source_package() {
    local package=$1 log=$2 file
    mkdir -p apt/sources apt/lists/partial
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -f $file ]] || continue
        sed -E -e '/^deb-src /d; s/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"apt/sources/${file##*/}"
    done
    local options=(
        -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$PWD/apt/sources"
        -o Dir::State::lists="$PWD/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    )
    logged "$log" apt-get "${options[@]}" update
    logged "$log" apt-get "${options[@]}" source "$package"
}

# The stamp is written last and holds the options, so an interrupted or outdated build starts over.
build_wxwidgets() (
    local prefix=$CACHE/wxwidgets work=$CACHE/wxwidgets-build log=$CACHE/wxwidgets.log
    exec 9>"$CACHE/wxwidgets.lock"
    flock 9
    [[ $(cat "$prefix/stamp" 2>/dev/null) != "${WX_OPTIONS[*]}" ]] || return 0

    rm -rf "$prefix" "$work" "$log"
    mkdir -p "$work/objects"
    cd "$work" || exit
    say "Fetching the source of wxWidgets"
    fetch_source_package wxwidgets3.2 "$log"

    say "Building wxWidgets for Windows, once (some 5 minutes on 8 cores; log: $log)"
    cd objects || exit
    logged "$log" ../wxwidgets3.2-*/configure --prefix="$prefix" "${WX_OPTIONS[@]}"
    logged "$log" make -j"$(nproc)"
    logged "$log" make install
    echo "${WX_OPTIONS[*]}" >"$prefix/stamp"
    rm -rf "$work"
)

# The cross compiler gets the header-only libraries, never the host's whole include folder.
link_header_libraries() {
    local library
    mkdir -p "$CACHE/include"
    for library in boost fmt nlohmann; do
        [[ -e $CACHE/include/$library ]] || ln -sfn "/usr/include/$library" "$CACHE/include/$library"
    done
}

install_toolchain() {
    install_packages "${PACKAGES[@]}"
    link_header_libraries
    build_wxwidgets
}
