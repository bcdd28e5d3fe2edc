# Puts the Windows cross-toolchain together under .deps/mingw. Sourced after scripts/lib/common.sh.

mingw=$root/cmake/mingw

# build_library SOURCE FOLDER PREFIX [CMAKE OPTION...]
build_library()
{
    local source=$1 folder=$2 prefix=$3
    shift 3

    quietly "configure $source" cmake -S "$source" -B "$folder" -G Ninja --toolchain "$mingw/toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" "$@"
    quietly "build $source" cmake --build "$folder" --target install
}

# make_sysroot FOLDER
make_sysroot()
{
    local sysroot=$1 work=$1.work prefix=$1/usr/x86_64-w64-mingw32ucrt package

    # Debian 12's MinGW headers lack d2d1_3.h, so these are Debian 13's; they are unpacked, not installed. They are the
    # UCRT flavour, because the other links x87 versions of log10f and powf that make the compressor 3.5 times as slow.
    local packages=(mingw-w64-common mingw-w64-ucrt64-dev {gcc,g++}-mingw-w64-ucrt64 libz-mingw-w64-dev)

    echo "Putting the Windows sysroot together"
    update_private_apt
    rm -rf "$sysroot" "$work"
    mkdir -p "$work"

    (cd "$work" && quietly "download MinGW-w64" private_apt download "${packages[@]/%//trixie}")

    for package in "$work"/*.deb; do
        dpkg -x "$package" "$sysroot"
    done

    # Debian has zlib only for the other flavour; the static library serves both.
    cp "$sysroot"/usr/x86_64-w64-mingw32/include/{zconf,zlib}.h "$prefix/include"
    cp "$sysroot/usr/x86_64-w64-mingw32/lib/libz.a" "$prefix/lib"
    rm -r "$sysroot"/usr/{x86_64,i686}-w64-mingw32

    # Without awk, libpng takes its prebuilt configuration instead of running the compiler without our flags.
    fetch_source libpng1.6/bookworm "$work/libpng"
    build_library "$work/libpng" "$work/libpng-build" "$prefix" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DAWK=OFF

    fetch_source libjpeg-turbo/trixie "$work/libjpeg"
    build_library "$work/libjpeg" "$work/libjpeg-build" "$prefix" \
        -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
    cp "$work/libjpeg/jpegint.h" "$prefix/include" # a private header, which JUCE includes

    build_library /usr/src/googletest "$work/googletest-build" "$prefix"

    install -D "$work/libpng/LICENSE" "$sysroot/usr/share/doc/libpng/LICENSE"
    install -D -t "$sysroot/usr/share/doc/libjpeg-turbo" "$work"/libjpeg/{LICENSE.md,README.ijg}
    rm -r "$work"
}

set_up_windows()
{
    # JUCE builds a helper program for this machine first, which takes the Linux packages.
    install_packages "${linux_packages[@]}" clang-19 lld-19 llvm-19 googletest
    make_once "$deps/mingw/sysroot" make_sysroot "$mingw/toolchain.cmake"
    make_once "$deps/mingw/juce" fetch_juce "$root"/cmake/patches/*.patch "$mingw"/patches/*.patch
}

# copy_licences FOLDER: the notices of everything that is linked into the Windows library.
copy_licences()
{
    local juce=$deps/mingw/juce docs=$deps/mingw/sysroot/usr/share/doc
    local graphics=$juce/modules/juce_graphics

    mkdir -p "$1"
    cp "$root/Resources/Fonts-OFL.txt" "$1/Black Ops One.txt"
    cat "$juce/LICENSE.md" "$juce/debian/copyright" > "$1/JUCE.txt" # Debian's file has the AGPL's text
    cat "$juce/modules/juce_audio_processors/format_types/VST3_SDK"/{,public.sdk/}LICENSE.txt \
        /usr/share/common-licenses/GPL-3 > "$1/VST3 SDK.txt"
    cp "$graphics/fonts/harfbuzz/COPYING" "$1/HarfBuzz.txt"
    cp "$graphics/unicode/sheenbidi/LICENSE" "$1/SheenBidi.txt"
    cp "$docs/libpng/LICENSE" "$1/libpng.txt"
    cat "$docs/libjpeg-turbo"/{LICENSE.md,README.ijg} > "$1/libjpeg-turbo.txt"
    cp "$docs/libz-mingw-w64-dev/copyright" "$1/zlib.txt"
    cp "$docs/mingw-w64-common/copyright" "$1/MinGW-w64.txt"
}
