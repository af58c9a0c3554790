#!/usr/bin/env bash
# Builds the libraries the browser build links, for WebAssembly with Debian's emscripten, from
# Debian's own source packages (apt-get source; scripts/setup-web.sh adds the deb-src entries):
# zlib, libpng, libogg, libvorbis, libsndfile (WAV and Ogg Vorbis only) and SDL2 (video,
# events and game pads only: the game draws its own frames and plays sound through
# emscripten's OpenAL).
#   scripts/web-deps.sh DEPS_FOLDER [LIBRARY...]
# With LIBRARY names (zlib libpng libogg libvorbis libsndfile sdl2) only those are built (the
# rasterizer's tests need only zlib and libpng: scripts/wasm-raster.sh).
# Sources go to DEPS_FOLDER/src, builds to DEPS_FOLDER/build, the installed headers and static
# libraries to DEPS_FOLDER/prefix. A library already built (its stamp in the prefix) is skipped.
# Prints how long each library took.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
deps=$(realpath -m "${1:?usage: scripts/web-deps.sh DEPS_FOLDER [LIBRARY...]}")
shift
all_libraries=(zlib libpng libogg libvorbis libsndfile sdl2)
libraries=("${@:-${all_libraries[@]}}")
src=$deps/src
build=$deps/build
prefix=$deps/prefix
mkdir -p "$src" "$build" "$prefix"
jobs=${TW_WEB_JOBS:-2}

# Debian's emcc runs its JavaScript tools with the machine's node, which must see Debian's
# JavaScript modules (acorn).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export EM_PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
# Configure checks run small programs under node; node 20 runs an emcc 3.1.6 program from a
# file only without its own fetch.
node_runner="-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"

# The newest version of a source package that the archive still serves: apt may list a
# version (a security update, say) whose files are gone from the mirror, so each listed
# version is tried from the newest down. Unpacks into $src/<package> and prints the version.
fetch_source() {
    local package=$1 target=$src/$1
    [ -d "$target" ] && return 0
    local scratch
    scratch=$(mktemp -d "$src/.fetch-$package.XXXX")
    chmod 755 "$scratch" # apt's download user writes here
    local versions
    versions=$(apt-cache showsrc "$package" | awk '/^Version:/ {print $2}' | sort -u | sort_versions)
    local version
    for version in $versions; do
        rm -rf "${scratch:?}"/*
        if (cd "$scratch" && apt-get source -qq "$package=$version" >/dev/null 2>&1); then
            local unpacked
            unpacked=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d | head -1)
            mv "$unpacked" "$target"
            rm -rf "$scratch"
            echo "  $package $version"
            return 0
        fi
    done
    rm -rf "$scratch"
    echo "web-deps: no version of the source package $package could be fetched" >&2
    echo "          (is there a deb-src entry? scripts/setup-web.sh adds one)" >&2
    return 1
}

# Debian versions, newest first.
sort_versions() {
    local list=() v
    while read -r v; do list+=("$v"); done
    local i j
    for ((i = 0; i < ${#list[@]}; i++)); do
        for ((j = i + 1; j < ${#list[@]}; j++)); do
            if dpkg --compare-versions "${list[j]}" gt "${list[i]}"; then
                v=${list[i]}; list[i]=${list[j]}; list[j]=$v
            fi
        done
    done
    printf '%s\n' "${list[@]}"
}

# Every step of a library's build is chained: a function run as an if's condition does not
# stop at a failed command under set -e.
emcmake_build() { # name source-folder cmake-options...
    local name=$1 source=$2
    shift 2
    emcmake cmake -S "$source" -B "$build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release "$node_runner" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build/$name.log" 2>&1 &&
        cmake --build "$build/$name" -j"$jobs" >>"$build/$name.log" 2>&1 &&
        cmake --install "$build/$name" >>"$build/$name.log" 2>&1
}

# build_library NAME: runs build_NAME once, timed, unless its stamp is there.
build_library() {
    local name=$1 stamp=$prefix/.built-$1
    [ -f "$stamp" ] && return 0
    local start=$SECONDS
    if ! "build_$name"; then
        echo "web-deps: building $name failed; the log is in $build/$name.log" >&2
        tail -20 "$build/$name.log" >&2 || true
        return 1
    fi
    touch "$stamp"
    echo "  built $name in $((SECONDS - start)) s"
}

build_zlib() {
    # zlib's own makefile, static only (its CMake build makes two libz.a from one folder).
    rm -rf "$build/zlib" && cp -r "$src/zlib" "$build/zlib" &&
        (cd "$build/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j"$jobs" libz.a && emmake make install) >"$build/zlib.log" 2>&1
}

build_libpng() {
    emcmake_build libpng "$src/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON \
        -DSKIP_INSTALL_FILES=ON -DZLIB_ROOT="$prefix"
}

build_libogg() {
    emcmake_build libogg "$src/libogg" -DINSTALL_DOCS=OFF
}

build_libvorbis() {
    emcmake_build libvorbis "$src/libvorbis" -DOGG_ROOT="$prefix"
}

build_libsndfile() {
    # libsndfile's own configure step writes its config.h and sndfile.h; the library itself is
    # built by our recipe from its sources, with only the WAV and Ogg Vorbis formats.
    emcmake cmake -S "$src/libsndfile" -B "$build/libsndfile-config" -G Ninja "$node_runner" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DENABLE_EXTERNAL_LIBS=OFF \
        -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF \
        -DENABLE_CPACK=OFF -DBUILD_REGTEST=OFF >"$build/libsndfile.log" 2>&1 &&
        emcmake_build libsndfile-recipe "$root/cmake/web/sndfile" \
            -DSNDFILE_SOURCE_DIR="$src/libsndfile" -DSNDFILE_CONFIGURED_DIR="$build/libsndfile-config"
    local status=$?
    cat "$build/libsndfile-recipe.log" >>"$build/libsndfile.log" 2>/dev/null
    return $status
}

build_sdl2() {
    local off=()
    for subsystem in AUDIO RENDER HAPTIC HIDAPI POWER THREADS FILE LOADSO FILESYSTEM SENSOR LOCALE MISC; do
        off+=("-DSDL_$subsystem=OFF")
    done
    # The configure probes' answers, known for the emscripten they were recorded with.
    local answers=()
    [ "$(emcc -dumpversion)" = 3.1.6 ] && answers=(-C "$root/cmake/web/sdl2/configure-answers.cmake")
    emcmake_build sdl2 "$src/libsdl2" "${answers[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_DUMMYAUDIO=OFF \
        -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF -DSDL_CCACHE=OFF "${off[@]}"
}

# The source package each library is built from.
source_package() {
    case $1 in
    libpng) echo libpng1.6 ;;
    sdl2) echo libsdl2 ;;
    zlib | libogg | libvorbis | libsndfile) echo "$1" ;;
    *) echo "web-deps: no library $1 (the libraries: ${all_libraries[*]})" >&2; return 1 ;;
    esac
}

echo "web-deps: Debian source packages"
for library in "${libraries[@]}"; do
    package=$(source_package "$library")
    fetch_source "$package"
done
echo "web-deps: building for WebAssembly into $prefix"
for library in "${libraries[@]}"; do
    build_library "$library"
done
