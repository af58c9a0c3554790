#!/usr/bin/env bash
# Installs what the browser build needs on Debian 12, on top of scripts/setup-debian.sh (which
# brings emscripten and the deb-src entries that scripts/web-deps.sh fetches the libraries'
# sources with): Debian's Chromium for the browser tests, and dpkg-dev, which unpacks source
# packages. Safe to run again: it skips what is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages=(chromium dpkg-dev) # emscripten comes with scripts/setup-debian.sh
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  run_as_root apt-get update -qq
  run_as_root apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi
