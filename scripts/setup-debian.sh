#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Tarnwing needs, and the
# ones named on its command line.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang
  # runtime libraries
  libsdl2-dev libopenal-dev libsndfile1-dev libpng-dev zlib1g-dev
  libfreetype-dev libfontconfig-dev fonts-liberation fonts-dejavu-core
  libinih-dev
  # the desktop's own answers (the X server's, the Wayland compositor's), decorations on Wayland
  libx11-dev libwayland-dev libdecor-0-plugin-1-cairo
  # asset generation (build time only)
  libcairo2-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps time
  desktop-file-utils appstream xdg-user-dirs
  # the picture decoders' corpus is written and cross-checked with PIL
  python3-pil
  # the WebAssembly build of the rasterizer and its tests (run under node)
  emscripten nodejs
  # the Debian package and its checks (scripts/package.sh); debootstrap for the fresh-machine
  # install check (scripts/check-fresh-install.sh)
  debhelper lintian debootstrap
  # desktops for the window's screenshots: a window manager, a Wayland compositor
  openbox weston
)

packages+=("$@") # what a caller needs besides (scripts/setup-web.sh)

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  run_as_root apt-get update -qq
  run_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's source packages (apt-get source), from which the WebAssembly builds compile their
# libraries: the same archives as the binary packages, as deb-src.
if [ -z "$(apt-cache showsrc zlib 2>/dev/null)" ]; then
  echo "Adding deb-src entries to apt's sources"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      run_as_root tee /etc/apt/sources.list.d/tarnwing-deb-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | run_as_root tee /etc/apt/sources.list.d/tarnwing-deb-src.list >/dev/null
  fi
  run_as_root apt-get update -qq
fi
